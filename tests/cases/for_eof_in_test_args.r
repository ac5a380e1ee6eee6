for (i = 1; i < n &# comment
   # comment
   f(i, 