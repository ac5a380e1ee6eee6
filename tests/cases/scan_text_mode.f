      x = 1
      y = 2
23001 z = ab
