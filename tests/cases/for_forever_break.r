for (;;) {
  call get(x)
  if (x < 0)
    break
}
