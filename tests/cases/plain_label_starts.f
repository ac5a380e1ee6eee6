10    x = 1
20    y = 2
15    z = 3
30    w = 4
40    v = 5
1234567890123456789012345u = 6
      x = 1
50    y = 2
      if(.not.(x .gt. 0))goto 23000
60    continue
70    t = 8
23000 continue
80    if(.not.(y .lt. 1))goto 23002
      s = 9
23002 continue
