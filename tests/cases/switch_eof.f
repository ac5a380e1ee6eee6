23000 if(.not.(a))goto 23001
      select case (k)
      case (1)
      x = 1
      case default
      if(.not.(b))goto 23002
      goto 23001
23002 continue
