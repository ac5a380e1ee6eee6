      x = (u + 1 )
      x = f( a+u + 1 , 1)
      x =  a+u + 1 + 1
      x =  a+u + 1
      x = ( (c)+12)
      x = f( b* (c)+12, 1)
      x =  b* (c)+7
      x =  b* (c)+12 % 7
      if(.not.( b* (c)+7 .gt.  a+u + 1 ))goto 23000
      x = 1
23000 continue
      end
