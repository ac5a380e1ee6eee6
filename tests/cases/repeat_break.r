repeat {
  x = x + 1
  if (x > 10)
    break
}
y = x
