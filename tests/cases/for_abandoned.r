for (i = 1; i <= 2; i = i + 1)
  for j
    x = j
