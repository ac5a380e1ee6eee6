23000 if(.not.(a))goto 23001
      x = 1
      goto 23000
23001 continue
