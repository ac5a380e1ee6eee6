      if(.not.(a .eq. b))goto 23000
      x = 1
23000 continue
      if(.not.(a .gt. 0 .and. b .gt. 0 .or. c .gt. 0))goto 23002
      y = 1
23002 continue
