      integer function g(x)
      g=(v)
      return
      end
      real function g (y)
      g=(w)
      return
      end
      function 1
23001 1=(u)
      return
      end
