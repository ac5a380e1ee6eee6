      j = 1
23000 if(.not.(j .le. n))goto 23002
      t = t + j
23001  j = j + 1
      goto 23000
23002 continue
