# statements that begin with a name whose text begins with a word and goes
# on: the rest of the text is read after the word, then the line
define(ZV1, a(k))
define(ZV2, b(2))
define(N, 5)
ZV1 = x + ZV2
  ZV1 = ZV2 + 1
ZV2 = ZV1
10 ZV1 = 3
# given a new text between uses
define(ZV1, c(k, N))
ZV1 = 1
# after blanks and a tab, an upper-case word, a keyword
define(UP,  	A(N) = 2)
UP
define(IFX,   if (x > 0) y = 1)
IFX
# the rest holds names, one of them last, and a semicolon
define(TWO, a(N); b(N) = ZV2)
TWO + 1
define(ENDN, q(1) + N)
ENDN
# the rest ends with a continuation token: the line after it is read twice
define(CONT, s = t +)
define(u, v)
CONT
  u
CONT
  U
CONT
  ZV2
# a parenthesis too many, a brace, a line end in the rest
define(CL, f(1)))
CL
define(BR, x = 1 })
{ BR
define(LE, w = (1
+ 2))
LE
# a rest that pushes back more than the stack holds
define X X+1
define(Y, a(X))
Y = 1
