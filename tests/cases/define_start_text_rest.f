      b(2) = x + 1
10    b(2) =  b(2) + 2
      if(.not.(x .gt. 0))goto 23000
      b(2) = 3
23000 continue
      f(a, (b)) + g * 2
      c(1)+ y
      b(2)(1) = 4
      b(2) = 5
