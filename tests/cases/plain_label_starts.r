# labels taken at the start of a statement
10	x = 1
   20 y = 2
8%17 z = 3
30
      w = 4
40v = 5
1234567890123456789012345 u = 6
x = 1; 50 y = 2
if (x > 0) {
   60 continue
   # a comment
   70    t = 8
}
80 if (y < 1) s = 9
