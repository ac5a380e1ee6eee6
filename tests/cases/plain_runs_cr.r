a = 1
b = 2
if (a) c = 1
d = 3
