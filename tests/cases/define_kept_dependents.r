# kept texts while other names are given new texts between their uses
define(N, 5)
define(M, 6)
define(E, (N + 1))
define(F, (M + 2))
define(G, (E * 3))
x = E + F + G
if (E + F + G > 0) x = E
# an unrelated name given a new text: every kept one holds
define(M2, 1)
define(M2, 2)
x = E + F + G
# a name that a text uses given a new text: that text reads anew, and the
# text that uses it through another, but not the others
define(N, 7)
x = E + F + G
if (E + F + G > 0) x = G
# used again, then the name it used before given a new text again
define(E, (M + 1))
x = E + G
define(N, 8)
x = E + G
define(M, 9)
x = E + F + G
# more texts that use one name than are noted with it
define(C, 1)
define(U1, (C+1))
define(U2, (C+2))
define(U3, (C+3))
define(U4, (C+4))
define(U5, (C+5))
define(U6, (C+6))
define(U7, (C+7))
define(U8, (C+8))
x = U1+U2+U3+U4
y = U5+U6+U7+U8
define(C, 2)
x = U1+U2+U3+U4
y = U5+U6+U7+U8
# a word of a kept text entered as a new name, then given a new text
define(V, (w + 1))
x = V
define(w, 3)
x = V
define(w, 4)
x = V
