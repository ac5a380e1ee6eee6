10 for (i = 1; i <= n; i = i + 1) x = i
