      if(.not.(a .gt. 1 .or. nr .lt. 1))goto 23000
      return
23000 continue
23002 if(.not.(i .le. n .and. x(i) .ne. 0))goto 23003
      i = i + 1
      goto 23002
23003 continue
23004 continue
      x = x + 1
23005 if(.not.(x .gt. 10 .or. y .gt. 3))goto 23004
23006 continue
      if(.not.(x .eq. 1_8))goto 23007
      y = 1
23007 continue
      if(.not.(k _ .gt. 1))goto 23009
      y = 2
23009 continue
      if(.not.(k _ .gt. 2))goto 23011
      y = 3
23011 continue
      if(.not.(m .gt. 1 ))goto 23013
      y = 4
23013 continue
      x = (a))
