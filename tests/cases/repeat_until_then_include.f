      if(.not.(a))goto 23000
23002 continue
      x = 1
23003 if(.not.(x .gt. 0))goto 23002
23004 continue
      include 'common.inc'
23000 continue
