      i = 1
23000 if(.not.(i .lt. n))goto 23002
      j = 1
23003 if(.not.(j .lt. n))goto 23005
