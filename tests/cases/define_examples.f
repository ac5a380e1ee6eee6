      x = 100
      x =  100
      y =  2*5
      x = max + 10
      k = 2
      k = 5
      define q 5
