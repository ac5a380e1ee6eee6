      program sorter
      integer v( 8), i, k, pos
      integer find
      data v /42, 7, 19, 88, 3, 56, 22, 11/
      call bsort(v,  8)
      write(6, 10) (v(i), i = 1,  8)
      do23000 k = 1, 4 
      pos = find(v,  8, k * 11)
      if(.not.(pos .eq.  0))goto 23002
      write(6, 20) k * 11
      goto 23003
23002 continue
      write(6, 30) k * 11, pos
23003 continue
23000 continue
23001 continue
10    format(8i4)
20    format(i4, ' not found')
30    format(i4, ' at', i3)
      end
      subroutine bsort(v, n)
      integer n, v(n), i, t, swapped, last
      last = n
23004 continue
      swapped = 0
      i = 1
23007 if(.not.(i .lt. last))goto 23009
      if(.not.(v(i) .gt. v(i + 1)))goto 23010
      t = v(i)
      v(i) = v(i + 1)
      v(i + 1) = t
      swapped = 1
23010 continue
23008 i = i + 1
      goto 23007
23009 continue
      last = last - 1
23005 if(.not.(swapped .eq. 0 .or. last .le. 1))goto 23004
23006 continue
      return
      end
      integer function find(v, n, x)
      integer n, v(n), x, lo, hi, mid
      lo = 1
      hi = n
23012 if(.not.(lo .le. hi))goto 23013
      mid = (lo + hi) / 2
      if(.not.(v(mid) .eq. x))goto 23014
      find=(mid)
      return
23014 continue
      if(.not.(v(mid) .lt. x))goto 23016
      lo = mid + 1
      goto 23017
23016 continue
      hi = mid - 1
23017 continue
23015 continue
      goto 23012
23013 continue
      find=( 0)
      return
      end
