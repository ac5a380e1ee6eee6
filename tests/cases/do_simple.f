      do23000 i = 1, n
      x(i) = 0
23000 continue
23001 continue
