      i = 1
23000 if(.not.(i .le. 10 .and. x(i) .ne. 'a;b' ))goto 23002
      x(i) = 0
23001 i =  i + 2
      goto 23000
23002 continue
      i = 1
23003 if(.not.(i .lt. 15))goto 23005
      y(i) = i
23004 i = i*2 - 15
      goto 23003
23005 continue
      j = 0
23006 if(.not.((j+1) * (j-1) .ge. {n}))goto 23008
      z = j
23007 j=j+ 1
      goto 23006
23008 continue
      k = 0
23009 if(.not.(k .lt. n ))goto 23011
      z = k
23010 k = k + 1 
      goto 23009
23011 continue
      k = 0
23012 if(.not.(k .lt. n .and. k .gt. m))goto 23014
      z = k
23013 k = k + 1
      goto 23012
23014 continue
      k = 0
23015 if(.not.(k .lt. n))goto 23017
      z = k
23016 k = f(k, (k+1)/2) 
      goto 23015
23017 continue
      k = 0
23018 if(.not.(k .lt. n))goto 23020
      z = k
23019 k = k_ + 1
      goto 23018
23020 continue
      k = 0
23021 if(.not.(k .lt. n))goto 23023
      z = k
23022 1 =  1
      goto 23021
23023 continue
      k = 0
23024 if(.not.(k .lt. n))goto 23026
      z = k
23025 step = step.eq.1
      goto 23024
23026 continue
      k = 0
23027 if(.not.(k .lt. n))goto 23029
      z = k
23028 goto 23027
23029 continue
      k = 0
23030 if(.not.(k .lt. n))goto 23032
      z = k
23031 k = k + 1 function 
      goto 23030
23032 continue
      k = 0
23033 if(.not.(k .lt. n))goto 23035
23034 k = k + 1
      goto 23033
23035 continue
      z = k
      k = 0
23036 if(.not.(k .lt. n))goto 23038
