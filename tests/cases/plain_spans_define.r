# define among simple tokens, while it is the only lower-case name
x = abc + 2define(nm, 3) + d
y = nm + (nm)
x = f(a, b) + define
z = 1
