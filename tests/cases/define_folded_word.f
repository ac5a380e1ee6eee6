      x = 100
      max = 2
      define n 5
      y =  7
