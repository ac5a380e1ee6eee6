x = 1
10
define 1X 2
