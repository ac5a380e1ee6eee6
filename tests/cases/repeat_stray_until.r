repeat {
  x = x + 1
}
y = 1
until (x > 3)
z = 2
