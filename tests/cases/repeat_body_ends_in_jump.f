23000 continue
      x = 1
      goto 23002
23001 if(.not.(x .gt. 0))goto 23000
23002 continue
23003 continue
      goto 23004
23004 goto 23003
23005 continue
