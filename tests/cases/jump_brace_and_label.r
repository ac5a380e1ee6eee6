while (a) { break }
while (b) {
  x = 1
  10 break
}
