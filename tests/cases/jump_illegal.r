while (a) {
  do i = 1, n {
    if (x) break 3
    next 3
  }
}
break
if (y) next;
