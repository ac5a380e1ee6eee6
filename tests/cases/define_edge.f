      a = 20
      b = 
      c = 
      d =  (a+(b))
      e =  abc
      s = 'MAX Max'
      f =   x + y
23001 g = 1
