while (k > 0) {
  do i = 1, 10 {
    if (x(i) < 0) break 2
  }
  k = k - 1
}
