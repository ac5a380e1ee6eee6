      if(.not.(a + b .gt. c))goto 23000
      x = 1
23000 continue
      if(.not.(a + b .gt. c))goto 23002
      x = 2
23002 continue
      if(.not.(a + b .gt. c))goto 23004
      x = 3
23004 continue
23006 if(.not.(a + b + c .gt. d))goto 23007
      x = 4
      goto 23006
23007 continue
      if(.not.(a .gt. b .and. c .ne. d))goto 23008
      x = 5
23008 continue
