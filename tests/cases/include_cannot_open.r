x = 1
include inc/nosuch.r
y = 2
include "inc/include_defs_z.r"
include
include inc
23001 z = 1
