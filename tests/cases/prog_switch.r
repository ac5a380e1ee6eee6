# switch: the case holding the value runs, else default, else nothing;
# no case runs on into the next; break and next reach the loop around it;
# switches nest; the underscore that continues a condition.
program swtch
implicit none
define(PLUS, 1)
define(MINUS, 2)
integer i, j, n, total, kind
total = 0
n = 0
i = 0
while (i < 12) {
   i = i + 1
   switch (mod(i, 6)) {
      case PLUS:
         total = total + i
      case MINUS, 3:
         total = total - i
      case 4: {
         if (i > 9 |_
             i < 0)
            break
         j = 0
         while (j < 3) {
            j = j + 1
            switch (j) {
               case 2: next
               default: total = total + 100
            }
         }
      }
      case 0: next
      default:
         n = n + 1
   }
   total = total * 1
}
write(6, 10) i, total, n
kind = -3
switch (kind) { case -3: write(6, 20) 'minus three'; case 3: write(6, 20) 'three' }
switch (kind + 10) {
   case 1, 2: write(6, 20) 'small'
}
write(6, 20) 'done'
10 format('i', i3, ' total', i5, ' others', i3)
20 format(a)
end
