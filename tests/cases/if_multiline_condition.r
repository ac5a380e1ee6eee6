if (a ==
    b) x = 1
if (a > 0 &
    b > 0 |
    c > 0) y = 1
