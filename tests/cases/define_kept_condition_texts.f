      if(.not.( ( 7+1)*2 .gt.  ( 255+1)))goto 23000
      x =  ( 7+1)*2 +  ( 255+1)
23000 continue
      if(.not.( (a,  -1) .gt. 0))goto 23002
      x =  (a,  -1)
23002 continue
      if(.not.( (a+q) .gt. 0))goto 23004
      x =  (a+ 9)
23004 continue
      if(.not.( f(a _ b) .gt. 0))goto 23006
      x =  f(a  b)
23006 continue
      if(.not.( ( x+.gt.b) .gt. 0))goto 23008
      x =  ( x+.gt.b)
23008 continue
      if(.not.( (a .ge. b)))goto 23010
      x =  (a .ge. b)
23010 continue
      x =  ( 7+1)*2
      y = 1 +  ( 7+1)*2
      if(.not.( ( 8+1)*2 .gt. 0))goto 23012
      z = 1
23012 continue
      x =  ( 8+1)*2
