if (n == 1) {
  k = 10
} else if (n == 2) {
  k = 20
} else if (n == 3)
  k = 30
else
  k = 0
m = k
