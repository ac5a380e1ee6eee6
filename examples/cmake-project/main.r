# roman: writes numbers as Roman numerals, and reads every numeral from 1 to
# MAXROMAN back to check the two conversions against each other.
include romandefs.r

      program roman
      integer buf(BUFSIZE), sample(6), i, n, bad, fromrm, length
      data sample /4, 9, 14, 40, 1987, 2024/
      do i = 1, 6 {
         call toroman(sample(i), buf)
         write(6, 10) sample(i), (char(buf(n)), n = 1, length(buf))
      }
      write(6, 20) STEP
      for (n = 1; n <= MAXROMAN; n = n + STEP) {
         call toroman(n, buf)
         write(6, 10) n, (char(buf(i)), i = 1, length(buf))
      }
      bad = 0
      for (n = 1; n <= MAXROMAN; n = n + 1) {
         call toroman(n, buf)
         if (fromrm(buf) != n)
            bad = bad + 1
      }
      write(6, 30) MAXROMAN, bad
 10   format(i6, 2x, 16a1)
 20   format(' every', i5, 'th number from 1:')
 30   format(' numerals 1 to', i5, ' read back with', i3, ' errors')
      end

# length: the number of characters before the EOS of s.
      integer function length(s)
      integer s(1), n
      n = 0
      while (s(n + 1) != EOS)
         n = n + 1
      return(n)
      end
