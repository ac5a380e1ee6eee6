      i = 1
23000 if(.not.(s(i) .ne. 'a;b' .and. t(i) .eq. "x)y"))goto 23002
      x = 1
23001 i = i + 1
      goto 23000
23002 continue
      i = 1
23003 if(.not.(i .le. n ))goto 23005
      x = 2
23004  i =  i + 255 
      goto 23003
23005 continue
      i = 1
23006 if(.not.(i .ge. -n .or. .not.done))goto 23008
      x = 3
23007 i = i + 15; j = j - 5
      goto 23006
23008 continue
      i = 1
23009 if(.not.(i .lt. n))goto 23011
      x = 4
23010 s = 'it''s (' // "a""b" // ')'
      goto 23009
23011 continue
      i = 1
23012 if(.not.(i .ne. n .and. j .ne. m .or. k .le. 1))goto 23014
      x = 5
23013 i = (i + 1) * 2 .gt. 3
      goto 23012
23014 continue
      i = 1
23015 if(.not.((i .lt. n) .and. b))goto 23017
      x = 6
23016 flag = .not. flag; i = i + 1
      goto 23015
23017 continue
      
23018 if(.not.(i = 1))goto 23020
      x = 7
23019  i .lt. n; i = i + 1
      goto 23018
23020 continue
