      i = 1
23000 if(.not.(i .le. 2))goto 23002
      x = j
23004 goto 23003
23005 continue
23001 i = i + 1
      goto 23000
23002 continue
