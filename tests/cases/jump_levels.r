while (a > 0) {
  for (i = 1; i <= n; i = i + 1) {
    repeat {
      if (b(i) == 0) break 2
      if (b(i) < 0) next 2
      if (b(i) > 9) next 3
      if (b(i) == 5) break 1
      if (b(i) == 6) next 0
      if (b(i) == 7) break 2%10
      b(i) = b(i) - 1
    } until (b(i) < 3)
  }
  a = a - 1
}
