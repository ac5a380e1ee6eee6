      i = 1
23000 if(.not.(i .le. n))goto 23002
      j = 1
23003 if(.not.(j .le. n))goto 23005
      a(i, j) = 0
23004 j = j + 1
      goto 23003
23005 continue
23001 i = i + 1
      goto 23000
23002 continue
