23000 if(.not.(a))goto 23001
      goto 23001
23001 continue
23002 if(.not.(b))goto 23003
      goto 23002
23003 continue
      if(.not.(c))goto 23004
      return
23004 continue
