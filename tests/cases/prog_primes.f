      program primes
      integer sieve( 50), i, j, count, p
      integer isprim
      i = 1
23000 if(.not.(i .le.  50))goto 23002
      sieve(i) =  1
23001 i = i + 1
      goto 23000
23002 continue
      sieve(1) =  0
      i = 2
23003 if(.not.(i * i .le.  50))goto 23005
      if(.not.(sieve(i) .eq.  0))goto 23006
      goto 23004
23006 continue
      j = i * i
23008 if(.not.(j .le.  50))goto 23010
      sieve(j) =  0
23009 j = j + i
      goto 23008
23010 continue
23004 i = i + 1
      goto 23003
23005 continue
      count = 0
      i = 1
23011 if(.not.(i .le.  50))goto 23013
      if(.not.(sieve(i) .eq.  0))goto 23014
      goto 23012
23014 continue
      if(.not.(isprim(i) .ne.  1))goto 23016
      write(6, 10) i
      stop
23016 continue
      count = count + 1
      write(6, 20) i
23012 i = i + 1
      goto 23011
23013 continue
      write(6, 30) count
      p = 40
23018 continue
      p = p + 1
23019 if(.not.(isprim(p) .eq.  1))goto 23018
23020 continue
      write(6, 40) p
10    format('sieve and trial division disagree at', i3)
20    format(i3)
30    format(i3, ' primes')
40    format('first prime after 40:', i3)
      end
      integer function isprim(n)
      integer n, d
      if(.not.(n .lt. 2))goto 23021
      isprim=( 0)
      return
23021 continue
      d = 2
23023 if(.not.(d * d .le. n))goto 23024
      if(.not.(mod(n, d) .eq. 0))goto 23025
      isprim=( 0)
      return
23025 continue
      d = d + 1
      goto 23023
23024 continue
      isprim=( 1)
      return
      end
