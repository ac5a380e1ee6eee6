      x = (a)
      w = 1
      if(.not.(a .gt. 0 .and. b .gt. 1))goto 23000
      x = 3
23000 continue
