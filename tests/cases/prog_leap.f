      program leap
      integer y, n, i
      logical isleap, found
      n = 0
      y = 1896
23000 if(.not.(y .le. 1912 .or. y .eq. 2000))goto 23002
      if(.not.(isleap(y) .and. y .ne. 1904))goto 23003
      n = n + 1
23003 continue
      if(.not.(y .eq. 1912))goto 23005
      y = 1996
23005 continue
23001 y = y + 4
      goto 23000
23002 continue
      write(6, 10) n
      i = 1
      found = .false.
23007 if(.not.(i .lt. 100 .and. .not.found))goto 23008
      found = mod(i, 7) .eq. 0 .and. mod(i, 5) .eq. 0 .or. i .eq. 99
      i = i + 1
      goto 23007
23008 continue
      write(6, 20) i - 1, found
10    format('leap years:', i3)
20    format('first:', i4, l2)
      end
      logical function isleap(y)
      integer y
      isleap=((mod(y, 4) .eq. 0 .and. mod(y, 100) .ne. 0) .or. mod(y, 40
     *0) .eq. 0)
      return
      end
