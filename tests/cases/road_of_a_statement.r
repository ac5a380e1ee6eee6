define(MAX,10)
while (i > MAX) i = i - 1
