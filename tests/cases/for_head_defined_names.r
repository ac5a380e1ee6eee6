# defined names in the test and the increment: a number, a word, a text of
# several tokens, texts holding parentheses and a semicolon, and words whose
# lower-case form alone is defined (read, given back and read again)
define(step, 2)
define(LIMIT, (n+1))
define(NEXT, link(i))
define(ENDTEST, n; i)
define CLOSE 1)
define(bump, k = k + 1)
for (i = 1; i < LIMIT; i = i + step) x = 1
for (i = 1; i < LIMIT*step; i = NEXT) x = 2
for (i = 1; STEP < n; STEP = i) x = 3
for (i = 1; Step < n;   BUMP) x = 4
for (i = 1; i < ENDTEST = i + 1) x = 5
for (i = 1; i < n; i = f(CLOSE) x = 6
for (i = 1; i < n; NEXT) x = 7
for (i = 1; LIMIT > i; step) x = 8
