      i = 1
23000 if(.not.(i .lt. n)))goto 23002
      x = i
23001 ; i = i + 1
      goto 23000
23002 continue
