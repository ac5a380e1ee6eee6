long = 1
