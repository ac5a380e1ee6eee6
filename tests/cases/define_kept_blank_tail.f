      x = flag + 1
      x = flag + 2
      x = flag - 3
      x = flag
      x = flag
      x = flag
      x = tab(2) + tab(2) + tab(2)
      x = 2672*2
      x = 2672*2 * 2672*2 / 2672*2
      x = (flag + 1) + (flag + 1) + (flag + 1)
      x = a + b
      x = a + b
      x = a + c
      x = (a, b)
      x = (a, d)
      if(.not.(flag .gt. 2672*2 ))goto 23000
      x = tab(2)
23000 continue
      if(.not.(flag .gt. 2672*2 ))goto 23002
      x = flag
23002 continue
      if(.not.(tab(2) .gt. 1))goto 23004
      x = (flag + 1)
23004 continue
      x = 1 + flag 
      y = flag
      x = a, flag
      x = (flag + flag )
      flag = flag
      flag = flag + 1
      x =  g + ( g + 1)
      x = other + (other + 1)
      x = (other + 1)
      end
