# define statements in the forms and spacings the reader meets
define	N1 	 5
DEFINE   N2 8%17 + 1
define N3 37%5
define N4 2%
define N5 12abc  
define N6 (N1+2) # a comment after the text
define N7 Abc
define n_8.$ 7
define N9 -3
define N10 >= 2
define N11 'a#b' c
define N12 #only a comment
define N13
define ( P1 , (a+(b)) )
define(P2,x # not a comment
)
define(P3, u = 1
v = 2)
define (P4,N1)k = P4
x = N1 + N2 + N3 + N4 + N5 + N6 + N7 + n_8.$ + N9
if (a N10) b = N11
y = N12 N13 P1
z = P2
P3
23001 w = P4
define N14 x  y
w = N14
define N15 4
w = N15
define(P5,
6)
w = P5
