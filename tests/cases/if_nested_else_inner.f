      if(.not.(a))goto 23000
      if(.not.(b))goto 23002
      x = 1
      goto 23003
23002 continue
      x = 2
23003 continue
23000 continue
