      x = 1
      if(.not.(a.ge.b))goto 23000
