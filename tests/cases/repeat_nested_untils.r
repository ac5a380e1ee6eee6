repeat
  repeat
    x = x + 1
  until (x > 5)
until (y > 3)
