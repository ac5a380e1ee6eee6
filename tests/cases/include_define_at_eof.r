include inc/include_define_at_eof.r
k = N
23001 w = 1
