      i = 1
23000 if(.not.(f(i))goto 23002
      x = 1
23001 i = i + 1
      goto 23000
23002 continue
