23001 a = 1
include inc/include_names_full_2_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.r
23002 b = 1
