x = (a) ÿy = 9
zzzzzzzzzzzzzzzzzzzz
