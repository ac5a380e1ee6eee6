x = 1
include inc/include_beside_outer.r
y = 4
