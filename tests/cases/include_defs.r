x = 1
include inc/include_defs_z.r
y = 2
include inc/include_defs_z.r; x = 1
23001 y = 2
