else x = 1
