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
23144 if(.not.(z))goto 23145
      if(.not.(y))goto 23146
      x = 2
      goto 23147
23146 continue
      y = 3
23147 continue
      goto 23144
23145 continue
23142 continue
23143 continue
23140 goto 23139
23141 continue
23137 goto 23136
23138 continue
      goto 23134
23135 continue
23133 continue
23130 continue
23131 continue
23128 goto 23127
23129 continue
23125 goto 23124
23126 continue
      goto 23122
23123 continue
23121 continue
23118 continue
23119 continue
23116 goto 23115
23117 continue
23113 goto 23112
23114 continue
      goto 23110
23111 continue
23109 continue
23106 continue
23107 continue
23104 goto 23103
23105 continue
23101 goto 23100
23102 continue
      goto 23098
23099 continue
23097 continue
23094 continue
23095 continue
23092 goto 23091
23093 continue
23089 goto 23088
23090 continue
      goto 23086
23087 continue
23085 continue
23082 continue
23083 continue
23080 goto 23079
23081 continue
23077 goto 23076
23078 continue
      goto 23074
23075 continue
23073 continue
23070 continue
23071 continue
23068 goto 23067
23069 continue
23065 goto 23064
23066 continue
      goto 23062
23063 continue
23061 continue
23058 continue
23059 continue
23056 goto 23055
23057 continue
23053 goto 23052
23054 continue
      goto 23050
23051 continue
23049 continue
23046 continue
23047 continue
23044 goto 23043
23045 continue
23041 goto 23040
23042 continue
      goto 23038
23039 continue
23037 continue
23034 continue
23035 continue
23032 goto 23031
23033 continue
23029 goto 23028
23030 continue
      goto 23026
23027 continue
23025 continue
23022 continue
23023 continue
23020 goto 23019
23021 continue
23017 goto 23016
23018 continue
      goto 23014
23015 continue
23013 continue
23010 continue
23011 continue
23008 goto 23007
23009 continue
23005 goto 23004
23006 continue
      goto 23002
23003 continue
23001 continue
