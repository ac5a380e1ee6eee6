23001 a = 5
include inc/include_names_full_6_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.r
23002 b = 5
