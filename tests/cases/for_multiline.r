for (i = 1; i <= n &
            a(i) > 0; i = i +
                          1)
  s = s + a(i)
for (j = 1; j <= n;
     j = j + 1)
  t = t + j
