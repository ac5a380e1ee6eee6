      i = 1
23000 if(.not.(i .le. 2))goto 23002
      j = 1
23003 if(.not.(j .le. 2))goto 23005
