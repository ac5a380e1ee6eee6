if (a { x = 1 }
while (b; y = 2
