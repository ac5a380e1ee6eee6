include inc/include_indented_if_defs.r
   if (a == N) y = 1
k = N
