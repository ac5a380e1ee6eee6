# Tokens right after a token that continues a statement: the token reader
# gives each back and reads it again
define(TWO,2)
define(NEG, 16%ffff)
x = a + 16%ffff
y = b*(8%79) - (8%7a)
z = f(2%102, 16%2%5) - 36%zz
w = c +
   # a comment between the lines

   d
v = e ==
   1; u = 2 { }
t = g(x,    # a comment after the comma
   y)
s = 37%5 + (0%1)
r = h +16%10 ; q = k
p = m + TWO%3 - NEG
o = n + 10%99;
