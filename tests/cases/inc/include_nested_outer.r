23001 a = 1
include inc/include_nested_inner.r
23002 b = 2
