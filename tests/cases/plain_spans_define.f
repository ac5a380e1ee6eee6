      x = abc + 2 + d
      y =  3 + ( 3)
