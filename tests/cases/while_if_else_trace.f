23000 if(.not.(i .gt. 0))goto 23001
      if(.not.(i .eq. 5))goto 23002
      x = 1
      goto 23003
23002 continue
      x = 2
23003 continue
      i = i - 1
      goto 23000
23001 continue
