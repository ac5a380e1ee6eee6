      if(.not.(a))goto 23000
      x = 1
      goto 23001
23000 continue
      x = 2
23001 continue
      if(.not.(a))goto 23002
      x = 1
      goto 23003
23002 continue
      x = 3
23003 continue
      if(.not.(a))goto 23004
      if(.not.(b))goto 23006
23008 if(.not.(c))goto 23009
      x = 4
      goto 23008
23009 continue
23006 continue
23004 continue
      x = 5
23010 continue
      x = 6
23011 if(.not.(x))goto 23010
23012 continue
23013 continue
      x = 7
23014 if(.not.(x .gt. 1))goto 23013
23015 continue
      i = 1
23016 if(.not.(i .lt. 2))goto 23018
      x = 8
23017 i = i + 1
      goto 23016
23018 continue
      y = 9
23019 if(.not.(a))goto 23020
      x = 10
      goto 23019
23020 continue
10    x = 11
23021 if(.not.(a))goto 23022
      x = 12
      goto 23021
23022 continue
      y = 13
23023 if(.not.(a))goto 23024
      x = 14
      goto 23023
23024 continue
2     = 15
23025 if(.not.(a))goto 23026
      x = 16
      goto 23025
23026 continue
      if(.not.(b))goto 23027
      x = 17
23027 continue
      do23029 i = 1, 2
      x = 18
23029 continue
23030 continue
      if(.not.(a))goto 23031
      x = 19
      goto 23032
23031 continue
      x = 20
23032 continue
23033 if(.not.(a))goto 23034
      x = 21 
      goto 23033
23034 continue
      if(.not.(a))goto 23035
      x = 22
23035 continue
      x = 23
      y = 24
      if(.not.(a))goto 23037
      x = 25 
23037 continue
      if(.not.(a))goto 23039
      x = 26 
23039 continue
      y = 27 
      if(.not.(a))goto 23041
      x = 28 + 1
23041 continue
      if(.not.(a))goto 23043
      x = (29
23043 continue
      y = 30
23045 if(.not.(a))goto 23046
      x = 31
      goto 23045
23046 continue
      function f(x)
23047 if(.not.(a))goto 23048
      x = 32
      include 'notfound'
      goto 23047
23048 continue
23049 if(.not.(a))goto 23050
      x = 33
      goto 23049
23050 continue
23051 if(.not.(a))goto 23052
      x = 34
      goto 23051
23052 continue
23053 if(.not.(a))goto 23054
      x = 35
      goto 23053
23054 continue
      integer s(2)
      data s(1),s(2)/97,eos/
