      program table
      integer p, q, k, n, s, digsum
      p = 1
      k = 0
23000 continue
      if(.not.(p * 2 .gt.  1000))goto 23003
      goto 23002
23003 continue
      p = p * 2
      k = k + 1
23001 goto 23000
23002 continue
      write(6, 10) k, p
      q = 1
      k = 0
20    continue
23005 if(.not.(q * 3 .le.  1000))goto 23006
      q = q * 3
      k = k + 1
      goto 23005
23006 continue
      write(6, 10) k, q
      do23007 n = 7, 69, 7 
      if(.not.(mod(n, 2) .eq. 0))goto 23009
      goto 23007
23009 continue
      s = digsum(n)
      if(.not.(s .lt. 5))goto 23011
      write(6, 30) n, s, 'low'
      goto 23012
23011 continue
      if(.not.(s .lt. 10))goto 23013
      write(6, 30) n, s, 'mid'
      goto 23014
23013 continue
      write(6, 30) n, s, 'high'
23014 continue
23012 continue
23007 continue
23008 continue
10    format(i3, i6)
30    format(2i4, 1x, a)
      end
      integer function digsum(n)
      integer n, m, s
      s = 0
      m = n
23015 if(.not.(m .gt. 0))goto 23016
      s = s + mod(m, 10)
      m = m / 10
      goto 23015
23016 continue
      digsum=(s)
      return
      end
