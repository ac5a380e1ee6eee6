      i = 1
23000 if(.not.(i .le. n))goto 23002
      if(.not.(x(i) .eq. 0))goto 23003
      goto 23001
23003 continue
      s = s + x(i)
23001 i = i + 1
      goto 23000
23002 continue
