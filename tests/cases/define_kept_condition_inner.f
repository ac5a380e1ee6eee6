      x =  (k+1)
      if(.not.( ( (k+1)*2) .gt. 0))goto 23000
      x = 1
23000 continue
      x =  ( (k+1)*2)
      y = 1 +  ( (k+1)*2)
      if(.not.( ( ( 5+1)*2) .gt. 0))goto 23002
      x = 2
23002 continue
      x =  ( ( 5+1)*2)
      if(.not.( ( m*2) .gt. 0))goto 23004
      x = 3
23004 continue
      x =  ( m*2)
      if(.not.( ( (k2+1)+j2) .gt. 0))goto 23006
      x = 4
23006 continue
      if(.not.( ( ( (k2+1)+j2)* ( (k2+1)+j2)) .gt. 0))goto 23008
      x = 5
23008 continue
      x =  ( ( (k2+1)+j2)* ( (k2+1)+j2))
      if(.not.( ( ( (k2+1)+j2)* ( (k2+1)+j2)) .gt. 0))goto 23010
      x = 6
23010 continue
      if(.not.( ( ( (k2+1)+ 7)* ( (k2+1)+ 7)) .gt. 0))goto 23012
      x = 7
23012 continue
      x =  ( ( (k2+1)+ 7)* ( (k2+1)+ 7))
      x = (k3)
      if(.not.(((k3)+1) .gt. 0))goto 23014
      x = 8
23014 continue
      if(.not.(((k3)+1) .gt. 0))goto 23016
      x = 9
23016 continue
      if(.not.(k3))goto 23018
      + 1)
23018 continue
      x = 10
      if(.not.(k3))goto 23020
      + 1)
23020 continue
      x = 11
      end
