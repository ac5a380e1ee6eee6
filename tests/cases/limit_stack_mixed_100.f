      if(.not.(a))goto 23000
      x = 1
      goto 23001
23000 continue
23002 if(.not.(b))goto 23003
23004 continue
23007 continue
      do23010 i = 1, 2
10    if(.not.(a))goto 23012
      x = 1
      goto 23013
23012 continue
23014 if(.not.(b))goto 23015
23016 continue
23019 continue
      do23022 i = 1, 2
20    if(.not.(a))goto 23024
      x = 1
      goto 23025
23024 continue
23026 if(.not.(b))goto 23027
23028 continue
23031 continue
      do23034 i = 1, 2
30    if(.not.(a))goto 23036
      x = 1
      goto 23037
23036 continue
23038 if(.not.(b))goto 23039
23040 continue
23043 continue
      do23046 i = 1, 2
40    if(.not.(a))goto 23048
      x = 1
      goto 23049
23048 continue
23050 if(.not.(b))goto 23051
23052 continue
23055 continue
      do23058 i = 1, 2
50    if(.not.(a))goto 23060
      x = 1
      goto 23061
23060 continue
23062 if(.not.(b))goto 23063
23064 continue
23067 continue
      do23070 i = 1, 2
60    if(.not.(a))goto 23072
      x = 1
      goto 23073
23072 continue
23074 if(.not.(b))goto 23075
23076 continue
23079 continue
      do23082 i = 1, 2
70    if(.not.(a))goto 23084
      x = 1
      goto 23085
23084 continue
23086 if(.not.(b))goto 23087
23088 continue
23091 continue
      do23094 i = 1, 2
80    if(.not.(a))goto 23096
      x = 1
      goto 23097
23096 continue
23098 if(.not.(b))goto 23099
23100 continue
23103 continue
      do23106 i = 1, 2
90    if(.not.(a))goto 23108
      x = 1
      goto 23109
23108 continue
23110 if(.not.(b))goto 23111
23112 continue
23115 continue
      do23118 i = 1, 2
100   if(.not.(a))goto 23120
      x = 1
      goto 23121
23120 continue
23122 if(.not.(b))goto 23123
23124 continue
23127 continue
      do23130 i = 1, 2
110   if(.not.(a))goto 23132
      x = 1
      goto 23133
23132 continue
23134 if(.not.(b))goto 23135
23136 continue
23139 continue
      do23142 i = 1, 2
120   continue
23144 continue
23147 if(.not.(z))goto 23148
      if(.not.(y))goto 23149
      x = 2
      goto 23150
23149 continue
