# collatz: steps to reach 1, the longest run below a bound,
# and a count of pairs cut short row by row
define(BOUND, 12)

program collatz
integer n, x, steps, best, bestn, total, count, i, j
best = 0
bestn = 0
total = 0
for (n = 1; n <= BOUND; n = n + 1) {
  x = n
  steps = 0
  repeat {
    if (x == 1)
      break
    if (mod(x, 2) == 0)
      x = x / 2
    else
      x = 3 * x + 1
    steps = steps + 1
  }
  total = total + steps
  if (steps > best) {
    best = steps
    bestn = n
  }
}
write(6, 10) bestn, best, total
# pairs i < j up to 6; a sum divisible by 4 ends the row
count = 0
for (i = 1; i <= 6; i = i + 1)
  for (j = i + 1; j <= 6; j = j + 1) {
    if (mod(i + j, 4) == 0)
      next 2
    count = count + 1
  }
write(6, 20) count
10 format('longest:', i4, ' steps:', i4, ' total:', i5)
20 format('pairs:', i3)
end
