      x = 1
      if(.not.(a.ge.b .and. c.le.d .or. e)goto 23000
