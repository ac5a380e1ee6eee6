function f(x)
integer function   f (x)
FUNCTION	g
