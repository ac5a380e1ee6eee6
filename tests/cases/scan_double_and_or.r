# && and || are .and. and .or., one operator each
if (a && b) x = 1
while (a||b & c) x = 2
for (i = 1; i < n && ok; i = i + 1) x = 3
repeat
  x = 4
until (p &&= q || ~r)
y = a &&
   b ||
   c
z = a ||= b
define(BOTH, (p && q))
define EITHER p||q
if (BOTH || EITHER) x = 5
s = 'a && b || c' // "d&&e"  # f && g
t = a &&& b ||| c
u = a &| b <> c
