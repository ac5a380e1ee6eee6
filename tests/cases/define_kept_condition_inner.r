# in a condition, a defined word's kept rendering stands for its text in
# the text read around it at its first use; the rendering kept of that
# text serves statements too where the inner one read its own text alone
# and serves them, and goes whenever the inner one goes
define(IA, (k+1))
define(IB, (IA*2))
x = IA
if (IB > 0) x = 1
x = IB
y = 1 +
  IB
define(k, 5)
if (IB > 0) x = 2
x = IB
define(IA, m)
if (IB > 0) x = 3
x = IB
# an inner rendering made in a condition from texts read inside its own:
# copied there, the one around it serves conditions alone
define(JA, (k2+1))
define(JB, (JA+j2))
define(JC, (JB*JB))
if (JB > 0) x = 4
if (JC > 0) x = 5
x = JC
if (JC > 0) x = 6
define(j2, 7)
if (JC > 0) x = 7
x = JC
# an inner rendering that closes more than it opens: copied only where the
# condition stays open past it
define RP k3)
define RQ ((RP+1)
define RR RP + 1
x = (RP
if (RQ > 0) x = 8
if (RQ > 0) x = 9
if (RR) x = 10
if (RR) x = 11
end
