      i = 1
23000 if(.not.(i .le. n .and. a(i) .gt. 0))goto 23002
      s = s + a(i)
23001 i = i + 1
      goto 23000
23002 continue
      j = 1
23003 if(.not.(j .le. n))goto 23005
      t = t + j
23004  j = j + 1
      goto 23003
23005 continue
