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
      u = 1
23060 if(.not.(u .le. 2))goto 23062
