      if(.not.(abcdefghijklmnox .gt. 1))goto 23000
      x = 1
23000 continue
      if(.not.(ab + cdefghijkl$x .gt. 1))goto 23002
      x = 1
23002 continue
      if(.not.(abcdefghijklmnop .gt. 1))goto 23004
      x = 1
23004 continue
      if(.not.(ab+cdefghijklmn_x .gt. 1))goto 23006
      x = 2
23006 continue
      if(.not.(ab+cd$e .gt. 1 .and. abc.ef))goto 23008
      x = 3
23008 continue
      if(.not.(ab .ge. c12%5 .or. x2%101))goto 23010
      x = 4
23010 continue
      if(.not.(abcdef .and. b))goto 23012
      x = 5
23012 continue
      if(.not.(abcdefghijklmn.or.b))goto 23014
      x = 5
23014 continue
      if(.not.(abcdefghijklmno)goto 23016
23016 continue
      b)
      x = 5
      if(.not.(dolphin .gt. 1 .and. format .lt. 2 .and. integer .ne. 3 .
     *and. fifteen .gt. 2))goto 23018
      x = 6
23018 continue
      if(.not.(abcdefghijklmnop .eq. defines .or. functions .gt. include
     *s))goto 23020
      x = 7
23020 continue
      if(.not.(x .gt. 8  3))goto 23022
      x = 8
23022 continue
      if(.not.(x .gt. y .and. function ))goto 23024
      x = 9
23024 continue
      if(.not.(x .gt. 12function ))goto 23026
      x = 11
23026 continue
      if(.not.((((((((((((((((((((((((((((((((((((((((((((((((((((((((((
     *(((((((((((((x+1))))))))))))))))))))))))))))))))))))))))))))))))))
     *)))))))))))))))))))) .gt. 2 .and. (a(b(c)) .gt. 1)))goto 23028
      x = 12
23028 continue
23030 if(.not.((((((((((((((((((((((((((((((((((((((((((((((((((((((((((
     *((((((a)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))
     *)))) .ne. b+c))goto 23031
      x = 13
      goto 23030
23031 continue
      if(.not.(a.gt.b .and. c.ne.d.or.e))goto 23032
      z=1
23032 continue
