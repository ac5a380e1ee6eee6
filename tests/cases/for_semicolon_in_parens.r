for (i = 1; f(i; i = i + 1)
  x = 1
