      if(.not.(c))goto 23000
23002 continue
      x = 1
23003 if(.not.(x .gt. 0))goto 23002
23004 continue
      goto 23001
23000 continue
      y = 2
23001 continue
