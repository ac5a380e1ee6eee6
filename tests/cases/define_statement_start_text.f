      a(k) = x +  b(2)
      a(k) =  b(2) + 1
      b(2) =  a(k)
10    a(k) = 3
      c(k,  5) = 1
      a( 5) = 2
      if(.not.(x .gt. 0))goto 23000
      y = 1
23000 continue
      a( 5)
      b( 5) =  b(2) + 1
      q(1) +  5
      s = t +  v
      s = t + u
      s = t +  b(2)
      )
      f(1)
      x = 1 
      w = (1
      + 2)
