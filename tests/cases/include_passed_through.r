include 'common.inc'
x = 1
INCLUDE 'COMMON.INC'
include 'common.inc'; y = 2
include 'common.inc' xxxxxxxxxx yyyyyyyyyy zzzzzzzzzz wwwwwwwwww vvvvvvvvvv uuuuuuuuuu
23001 z = 3
