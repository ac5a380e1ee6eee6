      i = 1
23000 if(.not.(i .lt. n))goto 23002
