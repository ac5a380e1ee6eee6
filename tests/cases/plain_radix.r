# Radix numbers: the 16 bits of their value in decimal, whatever the count
# of its digits, the line continued within that text, and one that ends
# the file
x = 2%1 + 8%12 + 16%3e8 + 16%1a2b + 16%7fff + 16%8000 + 16%ffff + 16%10000
y = 16%FF + 36%Zz + 65538%11 + 8%7777777 + 2%9
if (16%8000 < 16%7fff | 10%32767 > 2%11111111111111111) z = 36%zzzzz
w = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa 16%8000
if (bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb > 16%8000) z = 1
x = a &2%116%ff
t = 8%17