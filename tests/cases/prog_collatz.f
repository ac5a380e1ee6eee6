      program collatz
      integer n, x, steps, best, bestn, total, count, i, j
      best = 0
      bestn = 0
      total = 0
      n = 1
23000 if(.not.(n .le.  12))goto 23002
      x = n
      steps = 0
23003 continue
      if(.not.(x .eq. 1))goto 23006
      goto 23005
23006 continue
      if(.not.(mod(x, 2) .eq. 0))goto 23008
      x = x / 2
      goto 23009
23008 continue
      x = 3 * x + 1
23009 continue
      steps = steps + 1
23004 goto 23003
23005 continue
      total = total + steps
      if(.not.(steps .gt. best))goto 23010
      best = steps
      bestn = n
23010 continue
23001 n = n + 1
      goto 23000
23002 continue
      write(6, 10) bestn, best, total
      count = 0
      i = 1
23012 if(.not.(i .le. 6))goto 23014
      j = i + 1
23015 if(.not.(j .le. 6))goto 23017
      if(.not.(mod(i + j, 4) .eq. 0))goto 23018
      goto 23013
23018 continue
      count = count + 1
23016 j = j + 1
      goto 23015
23017 continue
23013 i = i + 1
      goto 23012
23014 continue
      write(6, 20) count
10    format('longest:', i4, ' steps:', i4, ' total:', i5)
20    format('pairs:', i3)
      end
