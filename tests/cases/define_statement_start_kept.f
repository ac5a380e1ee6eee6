      x =  a(k) +  b(2, k) + c(1) +  d(k) = 1
      a(k) = 1
      b(2, k) =  a(k)
      c(1) = 2
      d(k) = 1
      a(k) = 3
      b(2, k) = 4
      e(k) = 5
      x =  e(k)
      e(k) = 6
      f(k) = 7
      x =   f(k)
      f(k) = 8
      if(.not.( g(2) .gt. 0))goto 23000
      x = 1
23000 continue
      g(2) = 9
      g(2) = 10
      x =  h(3)
      h(3) = 11
      y =  if (x)
      if(.not.(x))goto 23002
      y = 12
23002 continue
      x =  w(1)
      w(1) = 13
      x =  j(1) = 16
      j(1) = 255
      j(1) = 16 %ff
