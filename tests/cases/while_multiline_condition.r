while (i > 0 &
       a(i) != 0)
  i = i - 1
