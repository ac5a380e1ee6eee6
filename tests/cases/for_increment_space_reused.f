      i = 1
23000 if(.not.(c(i) .ne. ';'))goto 23002
      j = 1
23003 if(.not.(j .le. 2))goto 23005
      x = j
23004 mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
     *mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
      goto 23003
23005 continue
      k = 1
23006 if(.not.(k .le. 2))goto 23008
      y = k
23007 nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
     *nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
      goto 23006
23008 continue
23001 i = i + 1
      goto 23000
23002 continue
