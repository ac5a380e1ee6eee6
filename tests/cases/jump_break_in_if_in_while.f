23000 if(.not.(i .gt. 0))goto 23001
      if(.not.(a(i) .eq. 0))goto 23002
      goto 23001
23002 continue
      i = i - 1
      goto 23000
23001 continue
