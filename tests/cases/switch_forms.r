# switch: values on the case's line, on the next lines or in a braced
# block; signed, defined and radix values; default first; nesting; break
# and next to the loop around; a label before it; an empty switch; the
# brace after comments and blank lines; long lines split at column 72.
subroutine forms(k, m, i, j, x, y, ok)
integer k, m, i, j, x, y
logical ok
define(RED, 1)
define(GREEN, 2)
while (k > 0) {
   switch (k) {
   default:
      x = 0
   case RED: x = 1
   case GREEN, 3, -4, +5, 16%ff:
      x = 2
      y = 3
   case 007: {
      x = 7
      if (y > 2) break
   }
   case -0:
      switch (m) {
         case 1: x = 1
         case 2: next
      }
      k = k - 1
   }
}
10 switch (mod(i, 3) + j)   # the brace comes later

   # after a comment
   {
   case 1: return }
switch(k){}
switch (k + k + k + k + k + k + k + k + k + k + k + k + k + k + k + k + k + 1) {
case 1000000, 2000000, 3000000, 4000000, 5000000, 6000000, 7000000, 80000000:
   repeat { x = x + 1 } until (x > 3)
}
switch (k) { case 1: x = 1; case 2: x = 2 }
if (ok) switch (k) { case 1: x = 1 }
else x = 2
end
