# statements of a run that begin with a name whose text's rendering is kept
# from a use inside a statement
define(ZA, a(k))
define(ZB,	 b(2, k))
define ZC c(1
define(ZD, d(k) = 1)
x = ZA + ZB + ZC) + ZD
ZA = 1
ZB = ZA
ZC) = 2
ZD
ZA = 3; ZB = 4
# given a new text between uses, and its first word entered as a name
define(ZA, e(k))
ZA = 5
x = ZA
ZA = 6
define(e, f)
ZA = 7
x = ZA
ZA = 8
# made in a condition only, then used in a statement
define(ZE, g(2))
if (ZE > 0) x = 1
ZE = 9
ZE = 10
# a first word in upper case, a keyword, a word read as it stands only once
define(ZF, H(3))
x = ZF
ZF = 11
define(ZG, if (x))
y = ZG
ZG y = 12  # an if
define(W, v)
define(ZH, w(1))
x = ZH
ZH = 13
# a text ending in digits, before a percent and a blank
define(ZI, j(1) = 16)
x = ZI
ZI%ff
ZI %ff
