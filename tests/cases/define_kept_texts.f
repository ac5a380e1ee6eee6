      x =  ( 5 + 1) +  ( 5 + 1)
      y =  ( 5 + 1)*( ( 5 + 1))
      x =  ( 7 + 1) +  ( 7 + 1)
      x =  a*b + c
      p = - a*b + c
      x =  a* 3 + c
      p = - a* 3 + c
      if(.not.( a*b + c .gt. 0))goto 23000
      x =  a* 3 + c
23000 continue
23002 if(.not.( a+b .gt. 0))goto 23003
      x =  a+ 3
      goto 23002
23003 continue
      x =   7*16
      x =   7*255
      x =   7*16 % 2
      x = (u + 1 )
      x = u + 1 + 2
      x = (u + 1 )
      x = u + 1
      x = u + 1
      if(.not.( a .gt.  3))goto 23004
      x = 1
23004 continue
      if(.not.( a .ge.  3))goto 23006
      x = 1
23006 continue
      if(.not.( a .and.  3))goto 23008
      x = 1
23008 continue
      if(.not.( a .and.  3))goto 23010
      x = 1
23010 continue
      if(.not.(f(u)))goto 23012
      x = 1
23012 continue
      if(.not.(u))goto 23014
      x = 1
23014 continue
      call f(f(u))
      call f(u)
      x = u)
      if(.not.( (a+  3) .gt. 0))goto 23016
      x = 1
23016 continue
      if(.not.( (a+  3) .gt. 0))goto 23018
      x = 1
23018 continue
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  (
     * 7 + 2) +  ( 7 + 1)
      x =  ( 7 + 2)
      x =  bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *bbbbbbbbb +  7
      x =  bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *bbbbbbbbb +  7
      x =  ( 7 + 1)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  ( 7 
     *+ 1) +  ( 7 + 1) +  ( 7 + 1) +  ( 7 + 1)
      x = ab*2 + 255 + 16 +  7 + ( 7)
      x = 1+9*2
      x = 1+255
      x = 1+16
      x = 1+255
      x = 1+ 7
      x = 16+16+16+16
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + 16+16+1
     *6+16
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + 16+16+
     *16+16
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + 16+16
     *+16+16
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + 16+1
     *6+16+16
      if(.not.(aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa .eq. 16
     *+16+16+16))goto 23020
      x = 16+16+16+16
23020 continue
23001 g = 1
