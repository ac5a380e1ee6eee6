for (; i <= n; i = i + 1)
  x = i
for (j = 1; ; j = j + 1)
  y = j
for (k = 1; k <= n; )
  k = k + 2
