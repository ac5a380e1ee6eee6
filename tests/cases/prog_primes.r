# primes up to a bound: a sieve, checked against trial division
define(LIMIT, 50)
define(YES, 1)
define(NO, 0)

program primes
integer sieve(LIMIT), i, j, count, p
integer isprim
for (i = 1; i <= LIMIT; i = i + 1)
  sieve(i) = YES
sieve(1) = NO
for (i = 2; i * i <= LIMIT; i = i + 1) {
  if (sieve(i) == NO)
    next
  for (j = i * i; j <= LIMIT; j = j + i)
    sieve(j) = NO
}
count = 0
for (i = 1; i <= LIMIT; i = i + 1) {
  if (sieve(i) == NO)
    next
  if (isprim(i) != YES) {
    write(6, 10) i
    stop
  }
  count = count + 1
  write(6, 20) i
}
write(6, 30) count
# the first prime after 40
p = 40
repeat
  p = p + 1
until (isprim(p) == YES)
write(6, 40) p
10 format('sieve and trial division disagree at', i3)
20 format(i3)
30 format(i3, ' primes')
40 format('first prime after 40:', i3)
end

# 1 when n is prime, else 0
integer function isprim(n)
integer n, d
if (n < 2)
  return(NO)
d = 2
while (d * d <= n) {
  if (mod(n, d) == 0)
    return(NO)
  d = d + 1
}
return(YES)
end
