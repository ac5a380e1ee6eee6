# a rendering read through a radix number holds until the word after its digits is defined
define(R2, 16%ffffR7)
x = R2
define(R7, 5)
x = R2
define R3 8%17y_Z
y = R3
define(Z, 2)
y = R3
define(y_Z, 3)
y = R3
