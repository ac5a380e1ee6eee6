# Conditions whose spans run past their first sixteen bytes: a word, an
# operator, a blank run or a parenthesis at the sixteenth byte or the
# 32nd, words and names looked up past the sixteenth, spans that close the
# condition there, and lines continued inside them.
define(X, 99)
define(Q, (a+b))
if (abcdefghij + klmnopqrstuv > 1) x = 1
if (aaaaaaaaaaaaaaa>=b) x = 2
if (aaaaaaaaaaaaaa>=b) x = 3
if (aaaaaaaaaaaaaaaa>b) x = 4
if (aaaaaaaaaaaaaaa>b | c) x = 5
if (a + b + c + d + e + f + g + h  + i) x = 6
if (a + b + c + d + e + f + g + hh  + i) x = 7
if (a+b+c+d+e+f+g+h+i+j+k+l+m+n+o+p>q) x = 8
if (a+b+c+d+e+f+g+h+i+j+k+l+m+n+oo>=q) x = 9
if (a+b+c+d+e+f+g+h+i+j+k+l+m+n+o~=q) x = 10
if (a + b + c + d + e + f + (g)) x = 11
if (a + b + c + d + e + f + gh) + 1 > 2) x = 12
if (((a+b)*(c+d)*(e+f)*(g+h)) > (i+j)*(k+l)) x = 13
if (a + b + c + d + e + X > 1) x = 14
if (a + b + c + d + e + Q > 1) x = 15
if (a + b + c + d + e + func > define) x = 16
if (a + b + c + d + e + ff > include) x = 17
if (a + b + c + d + e + 16%ff > 1) x = 18
if (a + b + c + d + e + f12.5 > 1) x = 19
if (a + b + c + d + e + g # note
    > 1) x = 20
if (a + b + c + d + e + g	> 1) x = 21
if (a + b + c + d + e + 'ab' > 1) x = 22
if (a + b + c + d + e + f + g;h) x = 23
if (aaaaaaaaaa + bbbbbbbbbb + cccccccccc + dddddddddd + eeeeeeeeee + ffffffffff + gggggggggg > 1) x = 24
while (aaaaaaaaaa > bbbbbbbbbb & cccccccccc < dddddddddd | eeeeeeeeee ~= ffffffffff & gggggggggg) x = 25
if (abcdefghijklmnopqrstuvwxyzabcdefghij > 1) x = 26
if (a + b + c + d + e + f + ghijklmnopqrstuvwxyzabcdefghij > 1) x = 27
