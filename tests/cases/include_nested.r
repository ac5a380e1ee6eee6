x = 1
include inc/include_nested_outer.r
23003 y = 2
