while (a) {
  break; next
}
while (b) {
  next
  return
}
repeat {
  return; break
}
