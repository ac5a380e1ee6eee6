      x = 1
      if(.not.(abcdefgh .ne. ijklmnop .and.)goto 23000
