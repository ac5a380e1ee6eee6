      x =  a(k)
      x = 1 +  a(k)
      if(.not.( a(k) .gt. 0))goto 23000
      y =  a+b
23000 continue
      y =  a+b
      z = 1 +  a+b
      if(.not.( i.lt.j .and. k))goto 23002
      z = (i*j)
23002 continue
      z =  i.lt.j .and. k
      z = (i*j) + (i*j)
      x =  a( 5)
      if(.not.( i.lt. jj .and.  5))goto 23004
      z = (i* jj)
23004 continue
      z = 1 +  i.lt. jj .and.  5
      q =  x (2, m)
      q =  x (2, m)
      if(.not.( x (2, m)))goto 23006
      q =  a+b+ x (2, m)
23006 continue
      q =  x (2,   2)
      q =  a( 5)%2
      q = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  a( 5
     *) +  a( 5) +  a( 5) +  x (2,   2) +  a+b
      if(.not.(aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa .gt
     *.  a( 5) +  x (2,   2) +  a+b +  x (2,   2)))goto 23008
      q = 1
23008 continue
      x = ( a( 5))
      if(.not.(( a( 5))))goto 23010
      x =  a( 5))
23010 continue
      end
