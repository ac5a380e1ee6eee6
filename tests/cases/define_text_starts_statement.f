      if(.not.(a))goto 23000
      x = 1
      goto 23001
23000 continue
      if(.not.(b))goto 23002
      y = 2
23002 continue
23001 continue
      i = i + 1
      i = i + 1
