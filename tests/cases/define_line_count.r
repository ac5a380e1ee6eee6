define N 5
23001 x = N
define(M, 5)
23002 y = M
define(S2, u = 1
v = 2)
S2
S2
23003 w = 1
