      program words
      integer count, longest, len, i, c
      integer text(46)
      data text(1),text(2),text(3),text(4),text(5),text(6),text(7),text(
     *8),text(9),text(10),text(11),text(12),text(13),text(14),text(15),t
     *ext(16),text(17),text(18),text(19),text(20),text(21),text(22),text
     *(23),text(24),text(25),text(26),text(27),text(28),text(29),text(30
     *),text(31),text(32),text(33),text(34),text(35),text(36),text(37),t
     *ext(38),text(39),text(40),text(41),text(42),text(43),text(44),text
     *(45),text(46)/116,104,101,32,113,117,105,99,107,44,32,98,114,111,1
     *19,110,32,102,111,120,32,32,106,117,109,112,115,32,111,118,101,114
     *,32,116,104,101,32,108,97,122,121,32,100,111,103,0/
      count = 0
      longest = 0
      len = 0
      i = 0
23000 continue
      i = i + 1
      c = text(i)
      if(.not.(c .eq. 32 .or. c .eq. 44 .or. c .eq. 0))goto 23003
      if(.not.(len .gt. 0))goto 23005
      count = count + 1
      if(.not.(len .gt. longest))goto 23007
      longest = len
23007 continue
23005 continue
      len = 0
      goto 23001
23003 continue
      len = len + 1
23001 if(.not.(c .eq. 0))goto 23000
23002 continue
      write(6, 10) count, longest
10    format('words:', i3, '  longest:', i3)
      end
