      if(.not.(a))goto 23000
      x = 1
      y = 2
23001 continue
23000 continue
