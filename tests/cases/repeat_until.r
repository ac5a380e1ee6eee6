repeat {
  x = x + 1
} until (x > 10)
