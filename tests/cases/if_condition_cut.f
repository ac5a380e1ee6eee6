      if(.not.(a )goto 23000
      x = 1 
23000 continue
23002 if(.not.(b)goto 23003
      goto 23002
23003 continue
      y = 2
