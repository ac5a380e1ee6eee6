      if(.not.(x .gt. 9))goto 23000
      x = 9
23000 continue
