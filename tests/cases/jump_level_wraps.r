while (a)
  while (b)
    if (c) break 65538
    else break 99999
next 32768
