# texts that are not one number, read many times
define(N, 5)
define(E, (N + 1))
define(T, N*16)
x = E + E
y = E*(E)
# a nested name given a new text between uses
define(N, 7)
x = E + E
# a word of a text defined between uses, and its lower-case form read twice
define(P, a*B + C)
x = P
p = -P
define(b, 3)
define(c, 4)
x = P
p = -P
if (P > 0) x = P
# made in a condition, where nothing is read twice, then read in a statement
define(Q, a+B)
while (Q > 0) x = Q
# a text ending in digits before a radix number and a percent
x = T
x = T%ff
x = T % 2
# a text ending in blanks, before blanks, a line end and a comment
define B u + 1   # blanks kept
x = (B)
x = B  + 2
x = (B	)
x = B   # comment
x = B
# a text ending in an operator, before = and &
define(GT, a >)
if (GT b) x = 1
if (GT= b) x = 1
define(AND, a &)
if (AND b) x = 1
if (AND& b) x = 1
# a text that closes a parenthesis
define CL u)
if (f(CL) x = 1
if (CL x = 1
call f(f(CL)
call f(CL
x = CL
# a text holding a line end, used in a condition twice
define(LE, (a
+ b))
if (LE > 0) x = 1
if (LE > 0) x = 1
# a text read first where the line is continued, then on lines of their own
define(F, (N + 2))
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + F + E
x = F
define(W, bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + N)
x = W
x = W
x = E
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + E + E + E + E
# after a continuation token, texts that begin with a name
define W1 Ab
define ab 9
define W2 W1*2
define N2 16
define R2 N2%ff
define D2 N2
define W4 N
x = W2 + R2 + D2 + W4 + (W4)
x = 1+W2
x = 1+R2
x = 1+D2
x = 1+D2%ff
x = 1+W4
# a kept text continued on the next line inside it, a name after each continuation token
define X3 N2+N2+N2+N2
x = X3
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + X3
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + X3
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + X3
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + X3
if (aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa == X3) x = X3
23001 g = 1
