# statements that the parse loop classifies (after a keyword's condition, a
# brace, a label, an else) and that begin with a name whose text's rendering
# is kept from a use inside a statement
define(ZA, a(k))
define(ZB,	 b(2, k))
define ZC c(1
define(ZD, d(k) = 1)
define(ZF, H(3))
define(ZG, g(k)+2)
define(ZK, return)
define(ZW, while)
define(ZU, u)
x = ZA + ZB + ZC) + ZD + ZF + ZG + ZK + ZW + ZU
if (x > 0) ZA = 1
if (x > 0) ZB = 2
else ZA = 3
if (x > 0) ZC) = 4
while (x > 0) ZD
if (x > 0) {
  ZF = 5
}
{ ZG = 6 }
23001 ZA = 7
if (x > 0) ZG%1 = 8
if (x > 0) ZG2 = 9
if (x > 0) ZK
if (x > 0) ZW (x > 1) y = 1
if (x > 0) ZU = 10
repeat ZA = 11
until (x > 0)
if (x > 0) ZA(2) = 12
# given a new text, or its first word entered as a name, between uses
define(ZA, e(k))
if (x > 0) ZA = 13
x = ZA
if (x > 0) ZA = 14
define(e, f)
if (x > 0) ZA = 15
x = ZA
if (x > 0) ZA = 16
# made in a condition only
define(ZE, h(2))
if (ZE > 0) x = 1
if (x > 0) ZE = 17
end
