10 while (a) x = 1
