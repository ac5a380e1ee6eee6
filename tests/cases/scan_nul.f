      x = 1
      y = 'ab
      z = ab
