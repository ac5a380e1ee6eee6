repeat
  x = x + 1
until x
y = 1
