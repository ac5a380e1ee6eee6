      i = 1
23000 if(.not.(i .le. n))goto 23002
      x(i) = 0
23001 i = i + 1
      goto 23000
23002 continue
