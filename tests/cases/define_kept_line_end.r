# texts read straight at a first use near the line's end, where they may
# fill the line: read onto a line of their own, appended with the line
# continued inside them, and kept as if read on one line
define(T, a(k))
define(U, (i*j)+k)
define(V, (T+U))
define(R, 16%ff)
define(L, (abcdefghij+klmnopqrstu+vwxyz))
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k55)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k56)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k57)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k58)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k59)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k60)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k61)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k62)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + V
x = V + T
define(U, (i*j)+k63)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa+R
x = R
define(R, 16%f8)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa+R
x = R
define(R, 16%f0)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa+R
x = R
define(R, 16%f2)
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + L
x = L
if (bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb > V) x = U
if (U > V) x = T
define(T, a(k52))
if (bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb > V) x = U
if (U > V) x = T
define(T, a(k54))
if (bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb > V) x = U
if (U > V) x = T
define(T, a(k56))
if (bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb > V) x = U
if (U > V) x = T
define(T, a(k58))
# a word of one so read entered as a name
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + T
define(k57, 5)
x = T; x = V
# begun past the line's end after a long word, and at a statement's start
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + T
x = 1; T = 2
end
