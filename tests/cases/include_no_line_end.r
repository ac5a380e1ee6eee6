include inc/include_no_line_end.r
y = 2
23001 w = 1
