      if(.not.(abcdefghij + klmnopqrstuv .gt. 1))goto 23000
      x = 1
23000 continue
      if(.not.(aaaaaaaaaaaaaaa.ge.b))goto 23002
      x = 2
23002 continue
      if(.not.(aaaaaaaaaaaaaa.ge.b))goto 23004
      x = 3
23004 continue
      if(.not.(aaaaaaaaaaaaaaaa.gt.b))goto 23006
      x = 4
23006 continue
      if(.not.(aaaaaaaaaaaaaaa.gt.b .or. c))goto 23008
      x = 5
23008 continue
      if(.not.(a + b + c + d + e + f + g + h + i))goto 23010
      x = 6
23010 continue
      if(.not.(a + b + c + d + e + f + g + hh + i))goto 23012
      x = 7
23012 continue
      if(.not.(a+b+c+d+e+f+g+h+i+j+k+l+m+n+o+p.gt.q))goto 23014
      x = 8
23014 continue
      if(.not.(a+b+c+d+e+f+g+h+i+j+k+l+m+n+oo.ge.q))goto 23016
      x = 9
23016 continue
      if(.not.(a+b+c+d+e+f+g+h+i+j+k+l+m+n+o.ne.q))goto 23018
      x = 10
23018 continue
      if(.not.(a + b + c + d + e + f + (g)))goto 23020
      x = 11
23020 continue
      if(.not.(a + b + c + d + e + f + gh))goto 23022
      + 1 .gt. 2)
23022 continue
      x = 12
      if(.not.(((a+b)*(c+d)*(e+f)*(g+h)) .gt. (i+j)*(k+l)))goto 23024
      x = 13
23024 continue
      if(.not.(a + b + c + d + e +  99 .gt. 1))goto 23026
      x = 14
23026 continue
      if(.not.(a + b + c + d + e +  (a+b) .gt. 1))goto 23028
      x = 15
23028 continue
