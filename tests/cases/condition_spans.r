# Conditions whose spans end at a word that runs on past the simple bytes,
# hold words of six letters or more, nest deeper than 64 parentheses, or
# end near the end of the input.
define(X, 99)
if (abcdefghijklmnoX > 1) x = 1
if (ab + cdefghijkl$X > 1) x = 1
if (abcdefghijklmnoP > 1) x = 1
if (ab+cdefghijklmn_x > 1) x = 2
if (ab+cd$e > 1 & abc.ef) x = 3
if (ab >= c12%5 | x2%101) x = 4
if (abcdef && b) x = 5
if (abcdefghijklmn||b) x = 5
if (abcdefghijklmno;b) x = 5
if (dolphin > 1 & format < 2 & integer ~= 3 & fifteen > 2) x = 6
if (abcdefghijklmnop == defines | functions > includes) x = 7
if (x > 8define(nm, 3) nm) x = 8
if (x > y & function) x = 9
if (x > 12function) x = 11
if (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((x+1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))) > 2 & (a(b(c)) > 1)) x = 12
while ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((a))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))) ~= b+c) x = 13
if (a>b & c~=d|e) z=1
