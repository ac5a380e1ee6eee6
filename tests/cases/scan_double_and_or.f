      if(.not.(a .and. b))goto 23000
      x = 1
23000 continue
23002 if(.not.(a.or.b .and. c))goto 23003
      x = 2
      goto 23002
23003 continue
      i = 1
23004 if(.not.(i .lt. n .and. ok))goto 23006
      x = 3
23005 i = i + 1
      goto 23004
23006 continue
23007 continue
      x = 4
23008 if(.not.(p .and. q .or. .not.r))goto 23007
23009 continue
      y = a .and. b .or. c
      z = a .or. b
      if(.not.( (p .and. q) .or. p.or.q))goto 23010
      x = 5
23010 continue
      s = 'a && b || c' // "d&&e"
      t = a .and..and. b .or..or. c
      u = a .and..or. b .lt..gt. c
