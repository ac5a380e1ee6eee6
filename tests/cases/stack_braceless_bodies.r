# bodies without braces, each closed by the statement after it
define(ALIAS, y)
define(TWO, 2)
define ifword if
if (a) x = 1
else x = 2
if (a) x = 1; else x = 3
if (a)
  if (b)
    while (c)
      x = 4
x = 5
repeat x = 6
until (x)
repeat
  x = 7
  until (x > 1)
for (i = 1; i < 2; i = i + 1) x = 8
# a comment between statements

   # and another, after a blank line
y = 9
while (a) x = 10
10 x = 11
while (a) x = 12
ALIAS = 13
while (a) x = 14
TWO = 15
while (a) x = 16
ifword (b) x = 17
do i = 1, 2
  x = 18
IF (a) x = 19
Else x = 20
while (a) x = 21 ;
if (a) x = 22
  x = 23; y = 24
if (a) x = 25 }
if (a) x = 26 {
  y = 27 }
if (a) x = 28 +
  1
if (a) x = (29
  y = 30
while (a) x = 31 # comment
function f(x)
while (a) x = 32
include 'notfound'
while (a) x = 33
;
while (a) x = 34
break
while (a) x = 35
string s "a"
