DEFINE MAX 10
define MAX 20
a = MAX
define E
b = E
define E2 # comment
c = E2
define(F, (a+(b)))
d = F
define(LOW, Abc)
e = LOW
s = 'MAX Max'
define(G, x)
define(H, G + Y)
f = H
23001 g = 1
