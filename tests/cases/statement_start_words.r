# statement starts: keywords in any case, names with every kind of word byte, defined names
define(yy, x)
define(Zz6, 5)
subroutine s(a_b, x)
      integer a_b, x, y$, z.w, abcdef, abcdefg
      IF (x > 1) x = 2
   While (x < 9) {
      a_b = a_b + 1
      y$ = 1
      z.w = 2
      x = x + 1
      }
      REPEAT {
         x = x - 1
         Break
      } UNTIL (x == 0)
      For (x = 1; x < 3; x = x + 1) NeXT
      dO x = 1, 3
         abcdef = x
      abcdefg = 1
      ab_c = 2
      _x = 3
   if (x == 1) retur = 1
   Else RETURNS = 2
      repeat { yy = 1 } until (x == 1)
      Zz6 = 4
      yy = 3
      STRING sss "ab"
      retUrn
	If(x==1)x=3
      end
      x = 1
      y = 1
