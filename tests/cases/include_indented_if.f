      if(.not.(a .eq. 3))goto 23000
      y = 1
23000 continue
      k = 3
