y = 1
define(X, X)
X
