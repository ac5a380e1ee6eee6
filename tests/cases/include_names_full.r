include inc/include_names_full_1_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.r
23003 c = 0
