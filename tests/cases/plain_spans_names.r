# Words in runs of simple tokens while define is the only lower-case name,
# then after lower-case names are defined one by one
x = abc(defin, includ, functio, xdefine, xinclude, xfunction, definex)
x = aaaaaaaa + bbbbbbb + cccccc + ddddddd + iiiiiii + ffffffff + dd
y = fooname + barvalue + bazzz + f(fooname, barvalue) + (bazzz)
define(fooname, 1)
y = fooname + barvalue + bazzz + f(fooname, barvalue) + (bazzz)
define(bazzz, (2))
y = fooname + barvalue + bazzz + f(bazzz, fooname) + (bazzz)
define(barvalue, q)
y = fooname + barvalue + bazzz + (barvalue*fooname) + 2barvalue
if (fooname == barvalue & bazzz) y = barvalue
while (f(barvalue) > bazzz | (fooname)) y = 1
# define, function and include among simple tokens
x = a + 2function + b
x = (b) + c, f(include)
x = a + defined + d + define
