      x = 1
      if(.not.(a))goto 23000
