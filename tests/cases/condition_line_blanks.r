# Conditions continued on lines that begin with blanks and tabs: before a
# token, before a comment, before a line end, before a CR.
if (a +
          b > c) x = 1
if (a +
   	  # note
		 b > c) x = 2
if (a +
      
    b > c) x = 3
while (a +
  		b +
      
  c > d) x = 4
if (a
          > b &
          c ~= d) x = 5
