23000 if(.not.(a))goto 23001
23002 if(.not.(b))goto 23003
      if(.not.(c))goto 23004
      goto 23001
23004 continue
      goto 23003
23005 continue
      goto 23002
23003 continue
      goto 23000
23001 continue
