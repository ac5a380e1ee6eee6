      integer function sgn(x)
      integer x
      if(.not.(x .lt. 0))goto 23000
      sgn=(-1)
      return
23000 continue
      sgn=(1)
      return
      end
