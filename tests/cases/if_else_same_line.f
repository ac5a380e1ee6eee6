      if(.not.(a))goto 23000
      x = 1 else x = 2
23000 continue
