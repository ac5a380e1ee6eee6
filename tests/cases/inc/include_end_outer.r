o = 1
include inc/include_end_inner.r