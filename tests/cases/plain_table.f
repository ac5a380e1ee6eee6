      x = 1
      a = b + c
      call f(x, y, z)
      if(.not.(a .eq. b))goto 23000
      x = 1
23000 continue
10    x = 1
      x = (a + b))
23010 x = 1
