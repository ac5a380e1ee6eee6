      if(.not.(n .eq. 1))goto 23000
      k = 10
      goto 23001
23000 continue
      if(.not.(n .eq. 2))goto 23002
      k = 20
      goto 23003
23002 continue
      if(.not.(n .eq. 3))goto 23004
      k = 30
      goto 23005
23004 continue
      k = 0
23005 continue
23003 continue
23001 continue
      m = k
