23001 a = 4
include inc/include_names_full_5_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.r
23002 b = 4
