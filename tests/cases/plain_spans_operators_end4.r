# the input ends in a condition
x = 1
if (abcdefgh ~= ijklmnop &&