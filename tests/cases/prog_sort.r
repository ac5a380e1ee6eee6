# sort a table with a bubble sort, then look values up by bisection
define(NV, 8)
define(NOTFOUND, 0)

program sorter
integer v(NV), i, k, pos
integer find
data v /42, 7, 19, 88, 3, 56, 22, 11/
call bsort(v, NV)
write(6, 10) (v(i), i = 1, NV)
do k = 1, 4 {
  pos = find(v, NV, k * 11)
  if (pos == NOTFOUND)
    write(6, 20) k * 11
  else
    write(6, 30) k * 11, pos
}
10 format(8i4)
20 format(i4, ' not found')
30 format(i4, ' at', i3)
end

# bubble sort: passes until one swaps nothing
subroutine bsort(v, n)
integer n, v(n), i, t, swapped, last
last = n
repeat {
  swapped = 0
  for (i = 1; i < last; i = i + 1)
    if (v(i) > v(i + 1)) {
      t = v(i)
      v(i) = v(i + 1)
      v(i + 1) = t
      swapped = 1
    }
  last = last - 1
} until (swapped == 0 | last <= 1)
return
end

# the position of x in the sorted v, or NOTFOUND
integer function find(v, n, x)
integer n, v(n), x, lo, hi, mid
lo = 1
hi = n
while (lo <= hi) {
  mid = (lo + hi) / 2
  if (v(mid) == x)
    return(mid)
  else if (v(mid) < x)
    lo = mid + 1
  else
    hi = mid - 1
}
return(NOTFOUND)
end
