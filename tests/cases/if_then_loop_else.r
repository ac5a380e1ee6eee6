if (a) do i = 1, n
  x(i) = 0
else for (; k > 0; k = k - 1)
  y = k
