define(max,100)
x = max
MAX = 2
Define N 5
DEFINE(MAX, 7)
y = MAX
