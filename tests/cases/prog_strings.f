      program strings
      integer length, vowels
      integer i, n
      integer greet(14)
      data greet(1),greet(2),greet(3),greet(4),greet(5),greet(6),greet(7
     *),greet(8),greet(9),greet(10),greet(11),greet(12),greet(13),greet(
     *14)/72,101,108,108,111,44,32,82,97,116,102,111,114,-2/
      integer empty(1)
      data empty(1)/-2/
      integer word(20)
      data word(1),word(2),word(3),word(4),word(5)/108,111,111,112,-2/
      n = length(greet)
      write(6, 10) n, (char(greet(i)), i = 1, n)
      write(6, 20) length(empty), length(word)
      write(6, 30) vowels(greet)
      write(6, 40) (char(greet(i)), i = n, 1, -1)
10    format(i3, 1x, 20a1)
20    format(2i3)
30    format('vowels:', i3)
40    format(20a1)
      end
      integer function length(s)
      integer s(*), n
      n = 0
23000 if(.not.(s(n + 1) .ne.  -2))goto 23001
      n = n + 1
      goto 23000
23001 continue
      length=(n)
      return
      end
      integer function vowels(s)
      integer s(*), i, k, c
      k = 0
      i = 1
23002 if(.not.(s(i) .ne.  -2))goto 23004
      c = s(i)
      if(.not.(c .ge. 65 .and. c .le. 90))goto 23005
      c = c - 65 + 97
23005 continue
      if(.not.(c .eq. 97 .or. c .eq. 101))goto 23007
      k = k + 1
      goto 23008
23007 continue
      if(.not.(c .eq. 105 .or. c .eq. 111))goto 23009
      k = k + 1
      goto 23010
23009 continue
      if(.not.(c .eq. 117))goto 23011
      k = k + 1
23011 continue
23010 continue
23008 continue
23003 i = i + 1
      goto 23002
23004 continue
      vowels=(k)
      return
      end
