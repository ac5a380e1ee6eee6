20 do i = 1, n {
  if (x(i) == 0)
    next
  y(i) = 1 / x(i)
}
