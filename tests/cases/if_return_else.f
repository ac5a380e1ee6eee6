      if(.not.(a))goto 23000
      return
23000 continue
      x = 1
23001 continue
