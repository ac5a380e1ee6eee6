23001 a = 3
include inc/include_names_full_4_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.r
23002 b = 3
