x = 1
define(X 1)
y = 2
