23000 if(.not.(a .gt. 0))goto 23001
      i = 1
23002 if(.not.(i .le. n))goto 23004
23005 continue
      if(.not.(b(i) .eq. 0))goto 23008
      goto 23004
23008 continue
      if(.not.(b(i) .lt. 0))goto 23010
      goto 23003
23010 continue
      if(.not.(b(i) .gt. 9))goto 23012
      goto 23000
23012 continue
      if(.not.(b(i) .eq. 5))goto 23014
      goto 23007
23014 continue
      if(.not.(b(i) .eq. 6))goto 23016
      goto 23006
23016 continue
      if(.not.(b(i) .eq. 7))goto 23018
      goto 23004
23018 continue
      b(i) = b(i) - 1
23006 if(.not.(b(i) .lt. 3))goto 23005
23007 continue
23003 i = i + 1
      goto 23002
23004 continue
      a = a - 1
      goto 23000
23001 continue
