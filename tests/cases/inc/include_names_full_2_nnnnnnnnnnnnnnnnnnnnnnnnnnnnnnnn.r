23001 a = 2
include inc/include_names_full_3_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.r
23002 b = 2
