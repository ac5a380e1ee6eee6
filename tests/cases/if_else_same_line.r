if (a) x = 1 else x = 2
