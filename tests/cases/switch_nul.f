      switch(x) 
      case 1: x = 1
      select case ()
      case ()
      x = 2
      end select
