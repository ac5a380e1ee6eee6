# a name that ends a text, whose kept rendering asks what follows it (a
# byte that ends a blank, no '%'): the text around it is read through it,
# for what the byte after the outer name must be is asked of it too
define(Q, a+B)
define B u + 1   # ends in blanks
define(R, b*N)
define(N, (c)+12)
x = (B)
x = f(Q, 1)
x = Q + 1
x = Q
x = (N)
x = f(R, 1)
x = R%7
x = R % 7
if (R%7 > Q  ) x = 1
end
