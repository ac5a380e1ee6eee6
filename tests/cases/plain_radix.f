      x = 1 + 10 + 1000 + 6699 + 32767 + -32768 + -1 + 0
      y = 255 + 1295 + 3 + -1 + 09
      if(.not.(-32768 .lt. 32767 .or. 32767 .gt. -1))goto 23000
      z = -23553
23000 continue
      w = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa -327
     *68
      if(.not.(bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb .gt. -32
     *768))goto 23002
      z = 1
23002 continue
      x = a .and.555
      t = 15
