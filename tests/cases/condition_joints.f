      if(.not.((8*2) + idx - a(k) * 7 / mid , (8*2)))goto 23000
      x = 1
23000 continue
      if(.not.((8*2) + idx - a(k) * 7))goto 23002
      x = 2
23002 continue
23004 if(.not.(a(k) + longnameone + longnametwo + longnamethree + longna
     *mefour + (8*2) - (8*2) * 7 + q))goto 23005
      x = 3
      goto 23004
23005 continue
      if(.not.((8*2) + idx - 5 + 5 + 7 + a(k) + (8*2) -7))goto 23006
      x = 4
23006 continue
      (a + b - c * d + 7)
      x = 5
      if(.not.((8*2) + (8*2) -))goto 23008
      x = 6
23008 continue
      if(.not.(a +  b))goto 23010
      x = 7
23010 continue
      if(.not.((f((8*2)) + g(idx)) - (a(k))))goto 23012
      x = 8
23012 continue
      if(.not.(f(g((8*2))) + h(idx)))goto 23014
      - (7))
23014 continue
      x = 9
      if(.not.((8*2) + idx - a(k) *7))goto 23016
      x = 10
23016 continue
23018 if(.not.(f((8*2)) + (8*2) - (7)))goto 23019
      x = 11
      goto 23018
23019 continue
      if(.not.(f((8*2))))goto 23020
      x = 12
23020 continue
      if(.not.((8*2) .ge. idx .and. a(k) .ne. 7 .or. (8*2) .eq. b .and. 
     *(8*2) .lt. c .or. (8*2) .ne. d .and. (8*2) .ne. 7))goto 23022
      x = 13
23022 continue
      if(.not.((8*2) .and. idx .or. a(k) .gt. 7))goto 23024
      x = 14
23024 continue
      if(.not.((8*2) + (alpha + beta + gamma + delta) - idx * (alpha + b
     *eta + gamma + delta) + 7))goto 23026
      x = 15
23026 continue
      if(.not.((8*2) + ((8*2) / 2) + idx))goto 23028
      x = 16
23028 continue
      if(.not.((8*2) + 7  + idx))goto 23030
      x = 17
23030 continue
      if(.not.((8*2) + 7 + (alpha + beta + gamma + delta) + (alpha + bet
     *a + gamma + delta) + (alpha + beta + gamma + delta) + (alpha + bet
     *a + gamma + delta) + 7 - idx))goto 23032
      x = 18
23032 continue
      if(.not.((8*2) + 24 - idx * (7) +  7))goto 23034
      x = 19
23034 continue
      i = 1
23036 if(.not.((8*2) + ))goto 23038
      x = 20
23037 i = i + 1
      goto 23036
23038 continue
      i = 1
23039 if(.not.((8*2) * j .gt. 7))goto 23041
      x = 21
23040 i = i + 1
      goto 23039
23041 continue
      if(.not.)goto 23042
      = 22
23042 continue
