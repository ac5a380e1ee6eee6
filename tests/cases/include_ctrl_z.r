include inc/include_ctrl_z.r
y = 2
