do i = 1, n
  x(i) = 0
