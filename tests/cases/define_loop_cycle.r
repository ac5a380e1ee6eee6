y = 1
define A B
define B C
define C A
z = A
