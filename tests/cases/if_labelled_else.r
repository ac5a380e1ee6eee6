10 if (a) x = 1
else y = 2
