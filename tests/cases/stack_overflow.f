      if(.not.(x))goto 23000
