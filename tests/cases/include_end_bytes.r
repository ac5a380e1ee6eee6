include inc/include_end_bytes_blanks.r
w = 1
include inc/include_end_bytes_tab.r
w = 2
include inc/include_end_bytes_condition.r
  b > 1) x = 3
include inc/include_end_bytes_continued.r
   d))
23101 w = 3
include inc/include_end_bytes_cr.r
include inc/include_end_bytes_plain.r
w = 4
define(M, k)
y = M + M
include inc/include_end_bytes_defined.r
z = M
include inc/include_end_bytes_for.r
) x = 1
x = z  