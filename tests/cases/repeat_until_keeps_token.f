23000 continue
      y = 1
23001 if(.not.(y .gt. 0))goto 23000
23002 continue
      max = 2
