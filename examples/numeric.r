# numeric: small numeric routines written as functions that hand back their
# value with return(expr): a square root by Newton's method, integer powers
# by repeated squaring, factorials, a polynomial by Horner's rule, its
# integral by Simpson's rule and a root of it by bisection.
define(EPS, 1.0d-12)
define(NTERMS, 4)

      program numerc
      double precision sqroot, poly, simpsn, bisect, x, c(NTERMS)
      integer ipow, fact, i
      # p(x) = x**3 - 2x - 5, lowest coefficient first
      data c /-5.0d0, -2.0d0, 0.0d0, 1.0d0/
      write(6, 10)
      for (i = 2; i <= 10; i = i + 2) {
         x = dble(i)
         write(6, 20) i, sqroot(x), ipow(i, 5), fact(i)
      }
      write(6, 30) poly(c, NTERMS, 3.0d0)
      write(6, 40) simpsn(c, NTERMS, 0.0d0, 2.0d0, 10)
      write(6, 50) bisect(c, NTERMS, 2.0d0, 3.0d0)
 10   format('   n      sqrt(n)          n**5         n!')
 20   format(i4, f13.8, i14, i11)
 30   format(' p(3) =', f10.4)
 40   format(' integral of p from 0 to 2 =', f11.6)
 50   format(' root of p between 2 and 3 =', f12.8)
      end

# sqroot: the square root of x >= 0 by Newton's method.
      double precision function sqroot(x)
      double precision x, y, last
      if (x <= 0.0d0)
         return(0.0d0)
      y = x
      repeat {
         last = y
         y = (y + x / y) / 2.0d0
      } until (dabs(y - last) <= EPS * y)
      return(y)
      end

# ipow: b to the power e >= 0, squaring b for each bit of e.
      integer function ipow(b, e)
      integer b, e, base, k, r
      r = 1
      base = b
      k = e
      while (k > 0) {
         if (mod(k, 2) == 1)
            r = r * base
         base = base * base
         k = k / 2
      }
      return(r)
      end

# fact: n factorial, for 0 <= n <= 12.
      integer function fact(n)
      integer n, i, f
      f = 1
      do i = 2, n
         f = f * i
      return(f)
      end

# poly: c(1) + c(2) x + ... + c(n) x**(n-1) by Horner's rule.
      double precision function poly(c, n, x)
      integer n, i
      double precision c(n), x, s
      s = 0.0d0
      for (i = n; i >= 1; i = i - 1)
         s = s * x + c(i)
      return(s)
      end

# simpsn: the integral of the polynomial from a to b, Simpson's rule over
# m (even) intervals.
      double precision function simpsn(c, n, a, b, m)
      integer n, m, i
      double precision c(n), a, b, h, s, poly
      h = (b - a) / m
      s = poly(c, n, a) + poly(c, n, b)
      for (i = 1; i < m; i = i + 1)
         if (mod(i, 2) == 1)
            s = s + 4.0d0 * poly(c, n, a + i * h)
         else
            s = s + 2.0d0 * poly(c, n, a + i * h)
      return(s * h / 3.0d0)
      end

# bisect: a root of the polynomial in [lo, hi], where it changes sign.
      double precision function bisect(c, n, lo, hi)
      integer n
      double precision c(n), lo, hi, a, b, mid, fa, fm, poly
      a = lo
      b = hi
      fa = poly(c, n, a)
      repeat {
         mid = (a + b) / 2.0d0
         fm = poly(c, n, mid)
         if (fm == 0.0d0)
            break
         if (fa * fm > 0.0d0) {
            a = mid
            fa = fm
         }
         else
            b = mid
      } until (b - a < EPS)
      return(mid)
      end
