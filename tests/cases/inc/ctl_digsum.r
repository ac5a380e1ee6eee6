# digit sum of a number that is not negative
integer function digsum(n)
integer n, m, s
s = 0
m = n
while (m > 0) {
  s = s + mod(m, 10)
  m = m / 10
}
return(s)
end
