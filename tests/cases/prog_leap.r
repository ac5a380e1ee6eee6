# leap years and a search, with && and || in conditions, for and while
program leap
integer y, n, i
logical isleap, found
n = 0
for (y = 1896; y <= 1912 || y == 2000; y = y + 4) {
  if (isleap(y) && y != 1904)
    n = n + 1
  if (y == 1912)
    y = 1996
}
write(6, 10) n
i = 1
found = .false.
while (i < 100 && ~found) {
  found = mod(i, 7) == 0 &&
          mod(i, 5) == 0 ||
          i == 99
  i = i + 1
}
write(6, 20) i - 1, found
10 format('leap years:', i3)
20 format('first:', i4, l2)
end

logical function isleap(y)
integer y
return((mod(y, 4) == 0 && mod(y, 100) != 0) || mod(y, 400) == 0)
end
