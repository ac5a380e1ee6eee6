      x = a + b + c + d + e + ff(11, 2)
      y = x
