      if(.not.(a))goto 23000
      x = 1
23000 continue
      if(.not.(b))goto 23002
      y = 2
23002 continue
