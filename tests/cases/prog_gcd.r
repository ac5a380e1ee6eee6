# gcd and lcm of pairs, and a search that leaves two loops at once
define(NPAIRS, 5)

program gcdlcm
integer a(NPAIRS), b(NPAIRS), i, j, g, found
integer gcd
data a /12, 35, 17, 100, 81/
data b /18, 64, 51, 75, 27/
do i = 1, NPAIRS {
  g = gcd(a(i), b(i))
  write(6, 10) a(i), b(i), g, a(i) / g * b(i)
}
# the first a(i), b(j) with i and j apart whose gcd is above 3
found = 0
i = 0
while (i < NPAIRS) {
  i = i + 1
  do j = 1, NPAIRS {
    if (j == i)
      next
    if (gcd(a(i), b(j)) > 3) {
      found = i * 10 + j
      break 2
    }
  }
}
write(6, 20) found
10 format(4i6)
20 format('first pair:', i4)
end

# greatest common divisor by Euclid's rule
integer function gcd(m, n)
integer m, n, x, y, t
x = m
y = n
if (y == 0)
  return(x)
repeat {
  t = mod(x, y)
  x = y
  y = t
} until (y == 0)
return(x)
end
