define(max,100)
repeat
  y = 1
until (y > 0)
MAX = 2
