# config/limits.r: the range of numbers the program handles and shows.
define(MAXROMAN, 3999)
define(BUFSIZE, 16)
define(STEP, 997)
