      x = 1
1     continue
