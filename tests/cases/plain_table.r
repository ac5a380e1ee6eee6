x = 1
a = b +
     c
call f(x, y, _
z)
if (a ==
 b) x = 1
10 x = 1
x = (a + b))
23010 x = 1
