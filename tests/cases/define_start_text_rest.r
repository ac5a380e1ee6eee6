# statements begun by a defined name whose text goes on after its first
# word: the rest of the text is pushed back, and read in place after the
# token the chain reads first
define(ELT, b(2))
define(CALLS, f(a, (b)) + g)
define(ONE, c(1)+)
ELT = x + 1
10 ELT = ELT + 2
if (x > 0) ELT = 3
CALLS * 2
ONE
  y
ELT(1) = 4; ELT = 5
