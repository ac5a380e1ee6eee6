      function f(x)
      integer function f (x)
      function g
