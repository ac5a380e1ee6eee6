      i = 1
23000 if(.not.(f(g(i), (h(i) + 1) * 2) .gt. 0))goto 23002
      x = 1
23001 i = f(g(i), (h(i))) + 1
      goto 23000
23002 continue
      i = 1
23003 if(.not.(a{b}c))goto 23005
      x = 2
23004 i = i + 1
      goto 23003
23005 continue
      i = 1
23006 if(.not.(g(i))goto 23008
      .gt. 0
23007 j
      goto 23006
23008 continue
      i = i + 1)
      x = 3
      i = 1
23009 if(.not.(i .lt. n))goto 23011
      x = 4
23010 i = i + 1; j = {j}
      goto 23009
23011 continue
      i = 1
23012 if(.not.(i .lt. n))goto 23014
      x = 5
23013 i = f(a; b)
      goto 23012
23014 continue
      i = 1
23015 if(.not.(((i)) .lt. n)))goto 23017
      x = 6
23016 ; i = i + 1
      goto 23015
23017 continue
