      k = 5
      x = 5 + 15 + 1 + 37%5 + 0 + 12abc + (5+2) + abc + 7 + -3
      if(.not.(a .ge. 2))goto 23000
      b = 'a'
23000 continue
      y =    (a+(b))
      z = x
      u = 1
      v = 2
23001 w = 5
      w = x y
      w = 4
      w = 
6     
