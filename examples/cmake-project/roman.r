# roman.r: conversions between numbers and Roman numerals held as
# EOS-terminated strings of character codes.
include romandefs.r

# toroman: the numeral of n, 1 <= n <= MAXROMAN, into buf.
      subroutine toroman(n, buf)
      integer n, buf(BUFSIZE)
      integer value(NSYMS), i, j, k, m
      # two characters per value; a blank marks a one-letter symbol
      string syms 'M CMD CDC XCL XLX IXV IVI '
      data value /1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1/
      k = 0
      m = n
      for (i = 1; i <= NSYMS; i = i + 1)
         while (m >= value(i)) {
            for (j = 2 * i - 1; j <= 2 * i; j = j + 1) {
               if (syms(j) == BLANK)
                  break
               k = k + 1
               buf(k) = syms(j)
            }
            m = m - value(i)
         }
      buf(k + 1) = EOS
      return
      end

# fromrm: the value of the numeral in s, or -1 when s holds another letter.
      integer function fromrm(s)
      integer s(1), i, v, total, digval
      total = 0
      for (i = 1; s(i) != EOS; i = i + 1) {
         v = digval(s(i))
         if (v == 0)
            return(-1)
         if (s(i + 1) != EOS)
            if (v < digval(s(i + 1))) {
               total = total - v
               next
            }
         total = total + v
      }
      return(total)
      end

# digval: the value of one Roman digit, 0 for any other character.
      integer function digval(c)
      integer c, i, value(7)
      string digits 'IVXLCDM'
      data value /1, 5, 10, 50, 100, 500, 1000/
      i = 1
      repeat {
         if (digits(i) == c)
            return(value(i))
         i = i + 1
      } until (digits(i) == EOS)
      return(0)
      end
