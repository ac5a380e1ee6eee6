for (i = 1; i < n; i = i + 1
