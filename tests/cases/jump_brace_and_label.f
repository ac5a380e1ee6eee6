23000 if(.not.(a))goto 23001
      goto 23001
23001 continue
23002 if(.not.(b))goto 23003
      x = 1
10    goto 23003
23003 continue
