      subroutine forms(k, m, i, j, x, y, ok)
      integer k, m, i, j, x, y
      logical ok
23000 if(.not.(k .gt. 0))goto 23001
      select case (k)
      case default
      x = 0
      case (1)
      x = 1
      case (2, 3, -4, 5, 255)
      x = 2
      y = 3
      case (7)
      x = 7
      if(.not.(y .gt. 2))goto 23002
      goto 23001
23002 continue
      case (0)
      select case (m)
      case (1)
      x = 1
      case (2)
      goto 23000
      end select
      k = k - 1
      end select
      goto 23000
23001 continue
10    continue
      select case (mod(i, 3) + j)
      case (1)
      return
      end select
      select case (k)
      end select
      select case (k + k + k + k + k + k + k + k + k + k + k + k + k + k
     * + k + k + k + 1)
      case (1000000, 2000000, 3000000, 4000000, 5000000, 6000000, 700000
     *0, 80000000)
23004 continue
      x = x + 1 
23005 if(.not.(x .gt. 3))goto 23004
23006 continue
      end select
      select case (k)
      case (1)
      x = 1
      case (2)
      x = 2 
      end select
      if(.not.(ok))goto 23007
      select case (k)
      case (1)
      x = 1 
      end select
      goto 23008
23007 continue
      x = 2
23008 continue
      end
