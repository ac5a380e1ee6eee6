# the input ends in a condition
x = 1
if (a&b|c&d|e>=