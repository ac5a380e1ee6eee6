      x = b1
      w = 1
      x = b2
      w = 2
      if(.not.(a .gt. 0 .and. b .gt. 1))goto 23000
      x = 3
23000 continue
      x = (c + d))
23101 w = 3
      x = e1 
      x = e2
      w = 4
      y =  k +  k
      x = n2 +  k
      z =  k
      i = 1
23002 if(.not.(i .lt. n))goto 23004
      x = 1
23003 i = i + k
      goto 23002
23004 continue
      x = z 
