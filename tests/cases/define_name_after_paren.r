# Defined names right after a parenthesis or an operator inside texts
define(N, 5)
define(M,(N+1))
define(P,(M*N))
define n 7
define(LOW, n)
define(R,16)
define(D, .5)
define(GT, >)
define(INNER,(a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + a11 + a12 + a13 + a14 + a15 + a16 + a17 + a18 + a19 + a20 + a21 + a22 + a23 + a24 + a25 + a26 + a27 + a28 + a29))
define(OUTER,(INNER + b0 + b1 + b2 + b3 + b4 + b5 + b6 + b7 + b8 + b9 + b10 + b11 + b12 + b13 + b14 + b15 + b16 + b17 + b18 + b19))
x = (M)
y = f(P, M) + (R%ff)
z = a*(LOW) + (D) - (GT= 1)
w = g(M,
   N) + h(-M)
k = (M)(N)
v = (OUTER)
