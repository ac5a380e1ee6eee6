      x = 1
      y = 1
23101 w = 1
      x = 2
      y = 2
      x = a + b
      i = 1
23000 if(.not.(i .lt. n))goto 23002
      x = 1
23001 i = i + 1
      goto 23000
23002 continue
      o = 1
23103 n = 1
      y = 3
23104 w = 3
      s = 'abc'
      p = (q
23105 w = 5
