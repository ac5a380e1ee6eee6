23000 continue
      x = x + 1
23001 goto 23000
23002 continue
      y = 1
      (x .gt. 3)
      z = 2
