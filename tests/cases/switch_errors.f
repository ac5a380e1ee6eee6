      select case (k)
      x = 1
      y = 2
      case (1 x = 3)
      case (2)
      x = 4
      case (1, 2, 2)
      x = 5
      case (n)
      x = 6
      case (3 + 1, 'a', )
      x = 7
      case (4)
      case default
      x = 8
      case (-2, -3, -2)
      x = 9
      case default
      x = 10
      case ()
      case (5)
      end select
      case 1: x = 11
      default = 12
      select case (j)
      x = 13
      case (1)
      x = 14 
      end select
