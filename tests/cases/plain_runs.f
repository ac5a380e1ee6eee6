      x = 1
      y = 2
      z = 3
      w = 4
      if(.not.(x .gt. 1))goto 23000
      a = 1
23000 continue
      b = 2
      c = 3
      d = 4 
      e = (f + 1
      g = 2
      h =  10
10    = h
2     = h
23002 if(.not.(x))goto 23003
      y = 1
      goto 23002
23003 continue
      k = 1
10    l = 2
      m = 3
      return
      abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmn
     *opqrst = 1
      n = 2
      function f(x)
      o = 3
23004 continue
      p = 1
23005 goto 23004
23006 continue
      q = 2
      integer s(3)
      data s(1),s(2),s(3)/97,98,eos/
      r = 1
      t = 2
      do23007 i = 1,  10
      u = i
23007 continue
23008 continue
      v = 1 + 2
      ww = 1
