      a = 1
      b = 2
      if(.not.(a))goto 23000
      c = 1
23000 continue
      d = 3
