10 if (a) x = 1
