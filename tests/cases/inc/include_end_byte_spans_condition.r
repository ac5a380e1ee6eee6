if (a > 0 & b ÿy = 9
zzzzzzzzzzzzzzzzzzzz
