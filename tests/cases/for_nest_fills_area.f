      a = 1
23000 if(.not.(a .le. 2))goto 23002
      b = 1
23003 if(.not.(b .le. 2))goto 23005
      c = 1
23006 if(.not.(c .le. 2))goto 23008
      d = 1
23009 if(.not.(d .le. 2))goto 23011
      e = 1
23012 if(.not.(e .le. 2))goto 23014
      f = 1
23015 if(.not.(f .le. 2))goto 23017
      g = 1
23018 if(.not.(g .le. 2))goto 23020
      h = 1
23021 if(.not.(h .le. 2))goto 23023
      i = 1
23024 if(.not.(i .le. 2))goto 23026
      j = 1
23027 if(.not.(j .le. 2))goto 23029
      k = 1
23030 if(.not.(k .le. 2))goto 23032
      l = 1
23033 if(.not.(l .le. 2))goto 23035
      m = 1
23036 if(.not.(m .le. 2))goto 23038
      n = 1
23039 if(.not.(n .le. 2))goto 23041
      o = 1
23042 if(.not.(o .le. 2))goto 23044
      p = 1
23045 if(.not.(p .le. 2))goto 23047
      q = 1
23048 if(.not.(q .le. 2))goto 23050
      r = 1
23051 if(.not.(r .le. 2))goto 23053
      s = 1
23054 if(.not.(s .le. 2))goto 23056
      t = 1
23057 if(.not.(t .le. 2))goto 23059
      x = 1
23058 t = t + 1
      goto 23057
23059 continue
23055 s = s + 1
      goto 23054
23056 continue
23052 r = r + 1
      goto 23051
23053 continue
23049 q = q + 1
      goto 23048
23050 continue
23046 p = p + 1
      goto 23045
23047 continue
23043 o = o + 1
      goto 23042
23044 continue
23040 n = n + 1
      goto 23039
23041 continue
23037 m = m + 1
      goto 23036
23038 continue
23034 l = l + 1
      goto 23033
23035 continue
23031 k = k + 1
      goto 23030
23032 continue
23028 j = j + 1
      goto 23027
23029 continue
23025 i = i + 1
      goto 23024
23026 continue
23022 h = h + 1
      goto 23021
23023 continue
23019 g = g + 1
      goto 23018
23020 continue
23016 f = f + 1
      goto 23015
23017 continue
23013 e = e + 1
      goto 23012
23014 continue
23010 d = d + 1
      goto 23009
23011 continue
23007 c = c + 1
      goto 23006
23008 continue
23004 b = b + 1
      goto 23003
23005 continue
23001 a = a + 1
      goto 23000
23002 continue
