include INC/INCLUDE_DEFS_Z.R
include inc/include_defs_z.r   # defs
23001 y = 2
