# texts of lower-case words, numbers, blanks, operators and parentheses,
# read straight from the text at their first use: what each looked up is
# watched, and a new name among those words drops the rendering
define(T, a(k))
define(U, a+b)
define(V, i<j .and. k)
define(W,(i*j) )
define(P, x (2, m))
define(R, 2)
x = T
x = 1 + T
if (T > 0) y = U
y = U
z = 1 + U
if (V) z = W
z = V
z = W + W
define(k, 5)
define(j, jj)
x = T
if (V) z = W
z = 1 + V
q = P; q = P
if (P) q = U+P
define(m, R)
q = P
q = T%2
q = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + T + T + T + P + U
if (aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa > T + P + U + P) q = 1
x = (T)
if ((T)) x = T)
# defined words inside the texts, radix numbers, and texts that read
# otherwise only past a defined word's text (a string, a full line), which
# are read from the scratch copy as they stood
define(IN, (43*2))
define(OUT, (IN+5))
define(TWO, OUT)
define(RX, 16%ff)
define(RY, (RX+8%17-2%1111111111111111))
define(STR, (IN+'s'))
define(LONG, (IN+abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghij))
define(UP, (IN+Kx))
x = OUT + TWO
if (TWO > RX) x = RY
x = RY + 1 - RY
x = STR; x = STR
x = LONG
x = 1 + LONG
if (UP > 0) x = UP
x = 1 + UP
define(kx, 3)
define(IN, 9)
x = OUT + TWO + UP
if (TWO > RX) x = RY
# a rendering made in a condition serves a statement only where each token
# after a continuation token reads again alike in its own text
define(BL,a+ )
define(BW,(a+b)*c)
define(BN,(IN+BW))
if (BL 1 > BW) x = BN
x = BL 1
x = 1 + BW + BN
define(NA, b+)
define(NB, (NA c))
define(NC, a+NA)
define(ND, (k*NB))
define(NG, (NB+1)-ND)
if (NB > ND) x = NC
if (NG > NC 1) x = NG
x = NB + ND
x = 1 + NC 2
x = NG
# in a statement, a defined word's kept rendering stands for its text in
# the text read around it, which then goes whenever that rendering goes:
# a word of it entered as a name, a new text for it or for one it read
define(CA, (c1+k2))
define(CB, (CA*2))
x = CA
x = CB
define(c1, 5)
x = CB
define(CC, d1)
define(CD, CC)
define(CE, (CD+1))
x = CC; x = CD; x = CE
define(CC, e1)
x = CE
x = CD; x = CE
define(CC, f1)
x = CE
x = CC; x = CD; x = CE
define(f1, g1)
x = CE
# a statement begun by a name whose kept rendering begins with its first
# word, which is asked once while the rendering holds
define(SW, c(k))
x = 1; x = SW
x = 2
SW = 1
x = 3
SW = 2
define(c, d)
x = 4
SW = 3
end
