      x = abcd
      y =  6 + 1
      z = 7
