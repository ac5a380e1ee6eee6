# define statements that end their lines, read one after the other, and
# the statements after them: line ends are counted as they are read
define A1 1
define(A2, 2)   
define A3 3 	
define(A4, 4)	 
23001 x = A1
define B1 (A1+1)


define(B2, u = 1
v = 2)
# a comment after them
  # and another
23002 y = B1 + B2
define C1 x
define(C2, 5)
23003 continue
define C3 y
if (C3 > 0) {
  define D1 4
  define(D2, 5)  
}
define D3 6
;
define(D4, 7)
while (D4 > 0)
  define E1 8
  D4 = D4 - 1
define E2 9 # a comment
define(E3, 10) # and one after the paren
define E4 11
define(E5, 12) z = E4
define E6 13
DEFINE E7 14
define(E8, 15)
E1 = E2 + E3 + E5 + E6 + E7 + E8
23004 w = C1 + C2 + D1 + D2 + D3
define F1 16
23005 w = F1
define F2 17
