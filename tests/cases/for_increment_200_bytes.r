for (i = 1; i < n; k = f(k, 1) + g(k) >= 2 +
   h(kk, 3) - 16%ff * 'str' +
   m(k) .or. n(k) ; j = j + 1 +
   wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww + q)
  x = 1
