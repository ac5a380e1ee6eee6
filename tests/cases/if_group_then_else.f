      if(.not.(a))goto 23000
      x = 1
      y = 2
      goto 23001
23000 continue
      x = 3
23001 continue
