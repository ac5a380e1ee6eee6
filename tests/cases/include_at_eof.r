x = 1
include inc/include_defs_z.r