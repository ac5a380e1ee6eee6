for (j = 1; j <= n;
     j = j + 1)
  t = t + j
break;
