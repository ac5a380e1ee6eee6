# Faults in a switch: each reported on its line, and translation goes on.
switch (k) {
   x = 1
   y = 2
   case 1 x = 3
   case 2
      x = 4
   case 1, 02, +2: x = 5
   case n: x = 6
   case 3 + 1, 'a', : x = 7
   case 4;
   default
      x = 8
   case -2,
        -3, -2: x = 9
   default: x = 10
   case: break
   case 5: next
}
case 1: x = 11
default = 12
switch (j) { {x = 13}
   case 1: x = 14 }
