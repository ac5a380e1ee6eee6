23000 continue
      x = x + 1
23001 if(.not.(x .gt. 10))goto 23000
23002 continue
