repeat {
  x = 1
  break
} until (x > 0)
repeat
  next
