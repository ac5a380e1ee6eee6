      if(.not.(a))goto 23000
      do23002 i = 1, n
      x(i) = 0
23002 continue
23003 continue
      goto 23001
23000 continue
23004 if(.not.(k .gt. 0))goto 23006
      y = k
23005 k = k - 1
      goto 23004
23006 continue
23001 continue
