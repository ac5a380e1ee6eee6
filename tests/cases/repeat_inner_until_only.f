23000 continue
23003 continue
      x = x + 1
23004 if(.not.(x .gt. 5))goto 23003
23005 continue
23001 goto 23000
23002 continue
      y = 1
