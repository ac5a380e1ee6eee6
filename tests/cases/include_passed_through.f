      include 'common.inc'
      x = 1
      include 'COMMON.INC'
      include 'common.inc'
      y = 2
      include 'common.inc' xxxxxxxxxx yyyyyyyyyy zzzzzzzzzz wwwwwwwwww v
     *vvvvvvvvv uuuuuuuuuu
23001 z = 3
