# for clauses whose test and increment hold every kind of token
define LIM 10
define(INC, i + 2)
define Step k
define(ONE, 1)
for (i = 1; i <= LIM & x(i) != 'a;b' ; i = INC)
  x(i) = 0
for (I = 1; I < 8%17; I = I*2 - 16%F)
  y(I) = I
for (j = 0; (j+1) * (j-1) >= {n}; J=J+ONE)
  z = j
for (k = 0; k < n	; 	Step = Step + 1	)
  z = k
for (k = 0; k < n
     & k > m; k = k +   # a comment in the increment
        1)
  z = k
for (k = 0; k < n; k = f(k, (k+1)/2) )
  z = k
for (k = 0; k < n; k = k_
 + 1)
  z = k
for (k = 0; k < n; ONE = ONE)
  z = k
for (k = 0; k < n; step = step==1)
  z = k
for (k = 0; k < n; )
  z = k
for (k = 0; k < n; k = k + 1 function)
  z = k
for (k = 0; k < n; k = k + 1); z = k
for (k = 0; k < n; k = k + 1 ; z = k
m = 1
