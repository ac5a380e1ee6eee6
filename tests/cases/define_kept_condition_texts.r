# renderings made in a condition, then used in statements: those whose
# tokens after a continuation token read again alike serve both
define(N, 7)
define(R, 16%ff)
define(NEG, 16%ffff)
define(q, 9)
define(A1, (N+1)*2)
define(A2, (R+1))
define(A3, (a, NEG))
define(A4, (a+Q))
define(A5, f(a _ b))
define(IN, x+)
define(A6, (IN>b))
define(A7, (a >= b))
if (A1 > A2) x = A1 + A2
if (A3 > 0) x = A3
if (A4 > 0) x = A4
if (A5 > 0) x = A5
if (A6 > 0) x = A6
if (A7) x = A7
x = A1
y = 1 +
  A1
# a new text for a name read inside one of them between uses
define(N, 8)
if (A1 > 0) z = 1
x = A1
