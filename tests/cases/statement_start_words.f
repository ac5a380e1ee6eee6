      subroutine s(a_b, x)
      integer a_b, x, y$, z.w, abcdef, abcdefg
      if(.not.(x .gt. 1))goto 23000
      x = 2
23000 continue
23002 if(.not.(x .lt. 9))goto 23003
      a_b = a_b + 1
      y$ = 1
      z.w = 2
      x = x + 1
      goto 23002
23003 continue
23004 continue
      x = x - 1
      goto 23006
23005 if(.not.(x .eq. 0))goto 23004
23006 continue
      x = 1
23007 if(.not.(x .lt. 3))goto 23009
      goto 23008
23008 x = x + 1
      goto 23007
23009 continue
      do23010 x = 1, 3
      abcdef = x
23010 continue
23011 continue
      abcdefg = 1
      ab_c = 2
      _x = 3
      if(.not.(x .eq. 1))goto 23012
      retur = 1
      goto 23013
23012 continue
      returns = 2
23013 continue
23014 continue
      x = 1 
23015 if(.not.(x .eq. 1))goto 23014
23016 continue
5     = 4
      x = 3
      integer sss(3)
      data sss(1),sss(2),sss(3)/97,98,eos/
      return
      if(.not.(x.eq.1))goto 23017
      x=3
23017 continue
      end
      x = 1
      y = 1
