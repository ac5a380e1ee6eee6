23000 if(.not.(i .le. n))goto 23002
      x = i
23001 i = i + 1
      goto 23000
23002 continue
      j = 1
23003 continue
      y = j
23004 j = j + 1
      goto 23003
23005 continue
      k = 1
23006 if(.not.(k .le. n))goto 23008
      k = k + 2
23007 goto 23006
23008 continue
