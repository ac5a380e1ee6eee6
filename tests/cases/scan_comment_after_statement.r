x = 1
# last line, no line end