23000 if(.not.(k .gt. 0))goto 23001
      do23002 i = 1, 10 
      if(.not.(x(i) .lt. 0))goto 23004
      goto 23001
23004 continue
23002 continue
23003 continue
      k = k - 1
      goto 23000
23001 continue
