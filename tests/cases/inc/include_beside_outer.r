a = 2
include include_beside_inner.r
include inc/include_beside_inner.r
b = 3
