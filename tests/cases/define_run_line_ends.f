23001 x = 1
23002 y = (1+1) +  u = 1
      v = 2
23003 continue
      if(.not.(y .gt. 0))goto 23000
23000 continue
23002 if(.not.( 7 .gt. 0))goto 23003
7     =  7 - 1
      goto 23002
23003 continue
      z = 11
8     = 9 +  10 +  12 + 13 + 14 +  15
23004 w = x +  5 + 4 +  5 + 6
23005 w = 16
