23000 if(.not.(a))goto 23001
      do23002 i = 1, n 
      if(.not.(x))goto 23004
23004 continue
23002 continue
23003 continue
      goto 23000
23001 continue
      if(.not.(y))goto 23006
23006 continue
