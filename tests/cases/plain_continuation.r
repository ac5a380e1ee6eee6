x = a +

   b
y = a >
b
z = a !=
b
w = a ==
b
s = a_
t
u = f(1,

2)
v = 1; q = 2
{ r = 3 }
p = a &
b
o = a |
b
n = a -
b
m = a *
b
l = a _
b
k = a <=
b
