23000 if(.not.(a))goto 23001
      x = 1
10    y = 2
