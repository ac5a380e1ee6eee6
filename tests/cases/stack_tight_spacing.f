      if(.not.(a))goto 23000
      x=1
      goto 23001
23000 continue
      y=2
23001 continue
23002 if(.not.(b))goto 23003
      b=b-1
      goto 23002
23003 continue
