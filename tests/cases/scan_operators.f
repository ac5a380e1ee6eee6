      n = 255 + 511 + 22 + 37%5 + -1 + 0x
      m = 1295 + 0 + 255 + 99 + 0%1 + 1%1
      p = a.lt..gt.b
      q = .not.done
      r = p.and.q
      t = x.ge.y
      u = a.eq.b
      v = p.ne.q
      w = p.or.q
      o = p.ne.q
      l = a=.gt.b
      k = 3.14 + 007
      j = x_1$ + a.eq.b
      i = y
