s = 'it''s'
t = 'a#b' # comment with 'quote
u = "x'y"
v = 'abc_
    def'
w = 'abc
x = 1
23001 z = 1
y = 'A  b_c'
