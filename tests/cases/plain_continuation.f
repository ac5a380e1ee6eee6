      x = a + b
      y = a .gt.
      b
      z = a .ne.b
      w = a .eq.b
      s = a_
      t
      u = f(1,2)
      v = 1
      q = 2
      r = 3 
      p = a .and.b
      o = a .or.b
      n = a -b
      m = a *b
      l = a b
      k = a .le.
      b
