for (i = 1; i < n; i = g(i,# comment
  # comment
   h(i