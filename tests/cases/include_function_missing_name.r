function
x = 1
23001 y = 2
