# the byte 3 is a token of its own of the kind a word has, looked up as a
# one-byte name after a longer word
define(, 6)
x = abcd
y =  + 1
define  7
z = 
