if (a) repeat x = 1; until (x > 0)
include 'common.inc'
