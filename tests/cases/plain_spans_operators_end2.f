      x = 1
      if(.not.(aaaa .eq. bbbb .and. c .gt.)goto 23000
