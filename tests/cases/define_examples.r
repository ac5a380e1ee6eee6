define MAX 100
x = MAX
define(MAXP, 100)
x = MAXP
define(TWICE, 2*N)
define N 5
y = TWICE
define MAX 10
X = max + MAX
define K 1
define K 2
k = K
define F 5 # five
k = F
Define Q 5
