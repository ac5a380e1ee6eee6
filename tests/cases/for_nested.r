for (i = 1; i <= n; i = i + 1)
  for (j = 1; j <= n; j = j + 1)
    a(i, j) = 0
