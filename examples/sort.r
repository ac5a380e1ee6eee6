# sort: Shell sort of a table of numbers, a binary search in the sorted
# table, and an insertion sort of the letters of a word.
define(N, 16)
define(EOS, 0)

      program sort
      integer v(N), keys(5), i, pos, bsrch
      string word 'translator'
      data v /503, 87, 512, 61, 908, 170, 897, 275,
              653, 426, 154, 509, 612, 677, 765, 703/
      data keys /87, 100, 509, 908, 1000/
      write(6, 10) (v(i), i = 1, N)
      call shell(v, N)
      write(6, 20) (v(i), i = 1, N)
      do i = 1, 5 {
         pos = bsrch(v, N, keys(i))
         if (pos > 0)
            write(6, 30) keys(i), pos
         else
            write(6, 40) keys(i)
      }
      call lsort(word)
      write(6, 50) (char(word(i)), i = 1, 10)
 10   format(' unsorted:', 8i5 / 10x, 8i5)
 20   format('   sorted:', 8i5 / 10x, 8i5)
 30   format(i5, ' is at position', i3)
 40   format(i5, ' is not in the table')
 50   format(' letters sorted: ', 10a1)
      end

# shell: sorts v(1)..v(n) into increasing order, halving the gap each pass.
      subroutine shell(v, n)
      integer v(n), n, gap, i, j, t
      for (gap = n / 2; gap > 0; gap = gap / 2)
         for (i = gap + 1; i <= n; i = i + 1) {
            j = i - gap
            while (j > 0) {
               if (v(j) <= v(j + gap))
                  break
               t = v(j)
               v(j) = v(j + gap)
               v(j + gap) = t
               j = j - gap
            }
         }
      return
      end

# bsrch: the position of key in the sorted v(1)..v(n), or 0.
      integer function bsrch(v, n, key)
      integer v(n), n, key, lo, hi, mid
      lo = 1
      hi = n
      while (lo <= hi) {
         mid = (lo + hi) / 2
         if (key < v(mid))
            hi = mid - 1
         else if (key > v(mid))
            lo = mid + 1
         else
            return(mid)
      }
      return(0)
      end

# lsort: sorts the characters of an EOS-terminated string in place.
      subroutine lsort(s)
      integer s(1), i, j, c
      for (i = 2; s(i) != EOS; i = i + 1) {
         c = s(i)
         j = i - 1
         repeat {
            if (s(j) <= c)
               break
            s(j + 1) = s(j)
            j = j - 1
         } until (j < 1)
         s(j + 1) = c
      }
      return
      end
