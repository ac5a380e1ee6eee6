if (c) repeat x = 1; until (x > 0)
else y = 2
