y = 1
define X X+1
z = X
