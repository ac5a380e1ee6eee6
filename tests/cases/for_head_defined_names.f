      i = 1
23000 if(.not.(i .lt.  (n+1)))goto 23002
      x = 1
23001 i = i +  2
      goto 23000
23002 continue
      i = 1
23003 if(.not.(i .lt.  (n+1)* 2))goto 23005
      x = 2
23004 i =  link(i)
      goto 23003
23005 continue
      i = 1
23006 if(.not.( 2 .lt. n))goto 23008
      x = 3
23007  2 = i
      goto 23006
23008 continue
      i = 1
23009 if(.not.( 2 .lt. n))goto 23011
      x = 4
23010  k = k + 1
      goto 23009
23011 continue
      i = 1
23012 if(.not.(i .lt.  n))goto 23014
      x = 5
23013 i = i + 1
      goto 23012
23014 continue
      i = 1
23015 if(.not.(i .lt. n))goto 23017
      x = 6
23016 i = f(1)
      goto 23015
23017 continue
      i = 1
23018 if(.not.(i .lt. n))goto 23020
      x = 7
23019 link(i)
      goto 23018
23020 continue
      i = 1
23021 if(.not.((n+1) .gt. i))goto 23023
      x = 8
23022 2
      goto 23021
23023 continue
