for (i = 1; i <= n; i = i + 1) {
  if (x(i) == 0) next
  s = s + x(i)
}
