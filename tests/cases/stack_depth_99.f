      if(.not.(a))goto 23000
      x = 1
23000 continue
