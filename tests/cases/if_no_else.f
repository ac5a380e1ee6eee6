      if(.not.(a .eq. b))goto 23000
      x = 1
23000 continue
