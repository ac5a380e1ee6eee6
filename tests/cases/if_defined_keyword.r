define(ELIF, else if)
if (a) x = 1
ELIF (b) x = 2
