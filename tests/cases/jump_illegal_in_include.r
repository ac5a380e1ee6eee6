include inc/ctl_jump.r
y = 2
