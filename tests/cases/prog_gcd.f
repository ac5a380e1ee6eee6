      program gcdlcm
      integer a( 5), b( 5), i, j, g, found
      integer gcd
      data a /12, 35, 17, 100, 81/
      data b /18, 64, 51, 75, 27/
      do23000 i = 1,  5 
      g = gcd(a(i), b(i))
      write(6, 10) a(i), b(i), g, a(i) / g * b(i)
23000 continue
23001 continue
      found = 0
      i = 0
23002 if(.not.(i .lt.  5))goto 23003
      i = i + 1
      do23004 j = 1,  5 
      if(.not.(j .eq. i))goto 23006
      goto 23004
23006 continue
      if(.not.(gcd(a(i), b(j)) .gt. 3))goto 23008
      found = i * 10 + j
      goto 23003
23008 continue
23004 continue
23005 continue
      goto 23002
23003 continue
      write(6, 20) found
10    format(4i6)
20    format('first pair:', i4)
      end
      integer function gcd(m, n)
      integer m, n, x, y, t
      x = m
      y = n
      if(.not.(y .eq. 0))goto 23010
      gcd=(x)
      return
23010 continue
23012 continue
      t = mod(x, y)
      x = y
      y = t
23013 if(.not.(y .eq. 0))goto 23012
23014 continue
      gcd=(x)
      return
      end
