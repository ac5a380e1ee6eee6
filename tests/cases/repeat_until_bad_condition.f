23000 continue
      x = x + 1
23001 if(.not.)goto 23000
23002 continue
      y = 1
