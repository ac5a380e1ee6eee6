define(ELIF, else if)
define(INCR, i = i + 1)
if (a) x = 1
ELIF (b) y = 2
INCR
  INCR
