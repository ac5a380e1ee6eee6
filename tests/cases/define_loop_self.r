y = 1
define X X
z = X
