x = b2	ÿy = 9
