include inc/ctl_limit.r
  if (x > LIMIT) x = LIMIT
