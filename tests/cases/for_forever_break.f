23000 continue
      call get(x)
      if(.not.(x .lt. 0))goto 23003
      goto 23002
23003 continue
23001 goto 23000
23002 continue
