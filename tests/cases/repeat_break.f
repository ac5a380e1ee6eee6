23000 continue
      x = x + 1
      if(.not.(x .gt. 10))goto 23003
      goto 23002
23003 continue
23001 goto 23000
23002 continue
      y = x
