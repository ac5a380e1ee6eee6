# The word switch before anything but a parenthesised expression and a
# left brace begins an ordinary statement.
switch(i) = 1
switch (i) = switch(i) +
   1
switch = 2
switch(i)

   # a comment
   x = 3
switch (a(1)) .eq. b
switch (i); { y = 1 }
switch (a
   b) { x = 4 }
switch (k)) { x = 5 }
10 switch(i) = 6
integer switch(3)
case = 7
default(1) = 8
switch (k) {
case 1: { case = 9; default = 10 }
         if (x) default = 11
}
switch (k)
