repeat
  repeat
    x = x + 1
  until (x > 5)
y = 1
