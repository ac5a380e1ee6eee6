      if(.not.(a .eq. 1))goto 23000
      x = 'while'
23000 continue
23002 if(.not.(n .gt. 0))goto 23003
      n = n - 1
      goto 23002
23003 continue
