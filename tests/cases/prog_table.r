# powers below a bound, and digit sums of the odd multiples of 7
define(BOUND, 1000)

program table
integer p, q, k, n, s, digsum
# powers of two, by an endless for left by break
p = 1
k = 0
for (;;) {
  if (p * 2 > BOUND)
    break
  p = p * 2
  k = k + 1
}
write(6, 10) k, p
# powers of three, by a labelled while
q = 1
k = 0
20 while (q * 3 <= BOUND) {
  q = q * 3
  k = k + 1
}
write(6, 10) k, q
do n = 7, 69, 7 {
  if (mod(n, 2) == 0)
    next
  s = digsum(n)
  if (s < 5)
    write(6, 30) n, s, 'low'
  else if (s < 10)
    write(6, 30) n, s, 'mid'
  else
    write(6, 30) n, s, 'high'
}
10 format(i3, i6)
30 format(2i4, 1x, a)
end

include inc/ctl_digsum.r
