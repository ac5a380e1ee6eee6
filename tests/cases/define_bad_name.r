x = 1
define 1X 2
y = 2
