# gcd: number routines built on Euclid's algorithm: greatest common divisors
# and least common multiples (some operands written in other radixes),
# Euler's totient, the classification of numbers by the sum of their
# divisors, the longest Collatz chain and a Pythagorean triple search.
define(LIMIT, 30)

      program gcd
      integer igcd, ilcm, phi, dsum, steps
      integer a, b, c, i, n, s, best, bestn
      # 16%180 is 384, 8%1100 is 576, 2%1111 is 15, 36%z is 35
      write(6, 10) 16%180, 8%1100, igcd(16%180, 8%1100)
      write(6, 10) 2%1111, 36%z, igcd(2%1111, 36%z)
      write(6, 10) 1071, -462, igcd(1071, -462)
      write(6, 20) 4, 6, ilcm(4, 6)
      write(6, 20) 21, 6, ilcm(21, 6)

      write(6, 30) (phi(i), i = 1, LIMIT)

      # perfect, abundant and deficient numbers below LIMIT
      for (n = 2; n < LIMIT; n = n + 1) {
         s = dsum(n)
         if (s == n)
            write(6, 40) n, 'perfect'
         else if (s > n)
            write(6, 40) n, 'abundant'
         else if (n == 2 | n == 3 | n == 5 | n == 7)
            write(6, 40) n, 'deficient and prime'
      }

      # the start below 100 with the longest Collatz chain
      best = 0
      bestn = 0
      for (n = 1; n < 100; n = n + 1) {
         if (steps(n) <= best)
            next
         best = steps(n)
         bestn = n
      }
      write(6, 50) bestn, best

      # the Pythagorean triple a < b < c with a + b + c = 1000
      c = 0
      for (a = 1; a < 333; a = a + 1)
         for (b = a + 1; b < 500; b = b + 1) {
            c = 1000 - a - b
            if (c <= b)
               break
            if (a * a + b * b == c * c)
               break 2
         }
      write(6, 60) a, b, c, a * b * c
 10   format(' gcd(', i5, ',', i5, ') =', i5)
 20   format(' lcm(', i5, ',', i5, ') =', i5)
 30   format(' phi(1..30):' / (1x, 15i4))
 40   format(i4, 1x, a)
 50   format(' longest Collatz chain below 100 starts at', i3, ':',
             i4, ' steps')
 60   format(' triple', 3i5, ', product', i11)
      end

# igcd: the greatest common divisor of a and b, never negative.
      integer function igcd(a, b)
      integer a, b, x, y, t
      x = iabs(a)
      y = iabs(b)
      if (y == 0)
         return(x)
      repeat {
         t = mod(x, y)
         x = y
         y = t
      } until (y == 0)
      return(x)
      end

# ilcm: the least common multiple of a and b.
      integer function ilcm(a, b)
      integer a, b, igcd
      return(iabs(a / igcd(a, b) * b))
      end

# phi: how many of 1..n are prime to n.
      integer function phi(n)
      integer n, i, k, igcd
      k = 0
      for (i = 1; i <= n; i = i + 1) {
         if (igcd(i, n) != 1)
            next
         k = k + 1
      }
      return(k)
      end

# dsum: the sum of the divisors of n below n.
      integer function dsum(n)
      integer n, d, s
      s = 1
      d = 2
      while (d * d <= n) {
         if (mod(n, d) == 0) {
            s = s + d
            if (d * d != n)
               s = s + n / d
         }
         d = d + 1
      }
      return(s)
      end

# steps: the number of Collatz steps from n down to 1.
      integer function steps(n)
      integer n, k, m
      k = 0
      m = n
      repeat {
         if (m == 1)
            break
         if (mod(m, 2) == 0)
            m = m / 2
         else
            m = 3 * m + 1
         k = k + 1
      }
      return(k)
      end
