while (i > 0) {
  if (i == 5) x = 1
  else x = 2
  i = i - 1
}
