      do23000 i = 1, n
