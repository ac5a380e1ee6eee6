while (a) {
  x = 1
  10 }
y = 2
