# An underscore at a line end continues a condition and writes nothing;
# the blanks that indent the next line are written as one. Any other
# underscore is copied.
if (a > 1 |_
    nr < 1) return
while (i <= n &_   # a comment after it
       x(i) != 0) i = i + 1
repeat x = x + 1
   until (x > 10 |_

      y > 3)
if (x .eq. 1_8) y = 1
if (k _ > 1) y = 2
if (k __
 > 2) y = 3
if (m > 1 _
) y = 4
x = (a))
