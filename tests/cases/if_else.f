      if(.not.(a .eq. b))goto 23000
      x = 1
      goto 23001
23000 continue
      x = 2
23001 continue
