      x =  -1r7
      x =  -1 5
      y = 15y_z
      y = 15y_z
      y = 15 3
