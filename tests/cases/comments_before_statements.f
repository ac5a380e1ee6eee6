      if(.not.(x .gt. 0))goto 23000
      x = 1
      goto 23001
23000 continue
      y = 2
23001 continue
