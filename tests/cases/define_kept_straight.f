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
      x =  ( (43*2)+5) +   ( (43*2)+5)
      if(.not.(  ( (43*2)+5) .gt.  255))goto 23012
      x =  ( 255+15--1)
23012 continue
      x =  ( 255+15--1) + 1 -  ( 255+15--1)
      x =  ( (43*2)+'s')
      x =  ( (43*2)+'s')
      x =  ( (43*2)+abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz
     *abcdefghij)
      x = 1 +  ( (43*2)+abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv
     *wxyzabcdefghij)
      if(.not.( ( (43*2)+kx) .gt. 0))goto 23014
      x =  ( (43*2)+kx)
23014 continue
      x = 1 +  ( (43*2)+kx)
      x =  ( 9+5) +   ( 9+5) +  ( 9+ 3)
      if(.not.(  ( 9+5) .gt.  255))goto 23016
      x =  ( 255+15--1)
23016 continue
      if(.not.(a+ 1 .gt. (a+b)*c))goto 23018
      x = ( 9+(a+b)*c)
23018 continue
      x = a+ 1
      x = 1 + (a+b)*c + ( 9+(a+b)*c)
      if(.not.( ( b+ c) .gt.  ( 5* ( b+ c))))goto 23020
      x =  a+ b+if ( ( ( b+ c)+1)- ( 5* ( b+ c)) .gt.  a+ b+ 1) x =  ( (
     * b+ c)+1)- ( 5* ( b+ c))
23020 continue
      x =  ( b+ c) +  ( 5* ( b+ c))
      x = 1 +  a+ b+ 2
      x =  ( ( b+ c)+1)- ( 5* ( b+ c))
      x =  (c1+k2)
      x =  ( (c1+k2)*2)
      x =  ( ( 5+k2)*2)
      x =  d1
      x =   d1
      x =  (  d1+1)
      x =  (  e1+1)
      x =   e1
      x =  (  e1+1)
      x =  (  f1+1)
      x =  f1
      x =   f1
      x =  (  f1+1)
      x =  (   g1+1)
      x = 1
      x =  c( 5)
      x = 2
      c( 5) = 1
      x = 3
      c( 5) = 2
      x = 4
      d( 5) = 3
      end
