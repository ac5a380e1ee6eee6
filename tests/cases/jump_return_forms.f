      integer function f(x)
      integer x
      if(.not.(x .gt. 9))goto 23000
      return
23000 continue
      if(.not.(x .gt. 5))goto 23002
      return
23002 continue
      if(.not.(x .gt. 2))goto 23004
      return
23004 continue
      f=x + 1
      return
      end
