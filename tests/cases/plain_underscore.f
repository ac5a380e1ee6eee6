      x = a  b
      x = a  + b
      x = a  b
      x = a  b
      x = f(a,  b)
      x = a +  7
      x = a   5 +  ( 5 + 1)
      x = a  .ge. b
      x = a  255
      x = 1 
      y = 2
      if(.not.(a  .gt. b))goto 23000
      x = 1
23000 continue
      if(.not.(a _ b))goto 23002
      x = 1
23002 continue
      if(.not.(a _ b))goto 23004
      x = 1
23004 continue
23006 if(.not.(a  .and.  ( 5 + 1)))goto 23007
      x = 1
      goto 23006
23007 continue
      if(.not.(a  .or. b))goto 23008
      x = 1
23008 continue
      x = abc +  def
      x = abc  + def
      if(.not.(abc  .gt. def))goto 23010
      x = 1
23010 continue
      if(.not.(abc  .gt. def))goto 23012
      x = 1
23012 continue
      y = 1
      i = 1
23014 if(.not.(i  .lt. n))goto 23016
      x = 1
23015 i = i + 1
      goto 23014
23016 continue
      i = 1
23017 if(.not.(i  .lt. n))goto 23019
      x = 1
23018 i = i + 1
      goto 23017
23019 continue
      i = 1
23020 if(.not.(i  .lt. n))goto 23022
      x = 1
23021 i = i + 1
      goto 23020
23022 continue
      x =  ( 7 v + 1) +  ( ( 7 v + 1) * 2)
      if(.not.( ( 7 _v + 1) +  ( ( 7 _v + 1) * 2) .gt. 0))goto 23023
      x = 1
23023 continue
      x =  ( 7 v + 1) +  ( ( 7 v + 1) * 2)
