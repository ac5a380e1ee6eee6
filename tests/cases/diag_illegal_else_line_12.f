      x = 1
      x = 1
      x = 1
      x = 1
      x = 1
      x = 1
      x = 1
      x = 1
      x = 1
      x = 1
      x = 1
      y = 2
1     continue
