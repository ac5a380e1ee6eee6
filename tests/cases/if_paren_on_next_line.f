      if(.not.)goto 23000
      (a)
23000 continue
      x = 1
