20    do23000 i = 1, n 
      if(.not.(x(i) .eq. 0))goto 23002
      goto 23000
23002 continue
      y(i) = 1 / x(i)
23000 continue
23001 continue
