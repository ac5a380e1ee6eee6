23000 if(.not.(i .gt. 0))goto 23001
      i = i - 1
      goto 23000
23001 continue
