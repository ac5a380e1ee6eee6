while (i > 0) {
  if (a(i) == 0) break
  i = i - 1
}
