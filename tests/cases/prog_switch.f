      program swtch
      implicit none
      integer i, j, n, total, kind
      total = 0
      n = 0
      i = 0
23000 if(.not.(i .lt. 12))goto 23001
      i = i + 1
      select case (mod(i, 6))
      case (1)
      total = total + i
      case (2, 3)
      total = total - i
      case (4)
      if(.not.(i .gt. 9 .or. i .lt. 0))goto 23002
      goto 23001
23002 continue
      j = 0
23004 if(.not.(j .lt. 3))goto 23005
      j = j + 1
      select case (j)
      case (2)
      goto 23004
      case default
      total = total + 100
      end select
      goto 23004
23005 continue
      case (0)
      goto 23000
      case default
      n = n + 1
      end select
      total = total * 1
      goto 23000
23001 continue
      write(6, 10) i, total, n
      kind = -3
      select case (kind)
      case (-3)
      write(6, 20) 'minus three'
      case (3)
      write(6, 20) 'three' 
      end select
      select case (kind + 10)
      case (1, 2)
      write(6, 20) 'small'
      end select
      write(6, 20) 'done'
10    format('i', i3, ' total', i5, ' others', i3)
20    format(a)
      end
