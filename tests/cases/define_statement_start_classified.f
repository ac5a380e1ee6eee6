      x =  a(k) +  b(2, k) + c(1) +  d(k) = 1 +  h(3) +  g(k)+2 +  retur
     *n +  while +  u
      if(.not.(x .gt. 0))goto 23000
      a(k) = 1
23000 continue
      if(.not.(x .gt. 0))goto 23002
      b(2, k) = 2
      goto 23003
23002 continue
      a(k) = 3
23003 continue
      if(.not.(x .gt. 0))goto 23004
      c(1) = 4
23004 continue
23006 if(.not.(x .gt. 0))goto 23007
      d(k) = 1
      goto 23006
23007 continue
      if(.not.(x .gt. 0))goto 23008
      h(3) = 5
23008 continue
      g(k)+2 = 6 
23001 a(k) = 7
      if(.not.(x .gt. 0))goto 23010
      g(k)+1 = 8
23010 continue
      if(.not.(x .gt. 0))goto 23012
      zg2 = 9
23012 continue
      if(.not.(x .gt. 0))goto 23014
      return
23014 continue
      if(.not.(x .gt. 0))goto 23016
23018 if(.not.(x .gt. 1))goto 23019
      y = 1
      goto 23018
23019 continue
23016 continue
      if(.not.(x .gt. 0))goto 23020
      u = 10
23020 continue
23022 continue
      a(k) = 11
23023 if(.not.(x .gt. 0))goto 23022
23024 continue
      if(.not.(x .gt. 0))goto 23025
      a(k)(2) = 12
23025 continue
      if(.not.(x .gt. 0))goto 23027
      e(k) = 13
23027 continue
      x =  e(k)
      if(.not.(x .gt. 0))goto 23029
      e(k) = 14
23029 continue
      if(.not.(x .gt. 0))goto 23031
      f(k) = 15
23031 continue
      x =   f(k)
      if(.not.(x .gt. 0))goto 23033
      f(k) = 16
23033 continue
      if(.not.( h(2) .gt. 0))goto 23035
      x = 1
23035 continue
      if(.not.(x .gt. 0))goto 23037
      h(2) = 17
23037 continue
      end
