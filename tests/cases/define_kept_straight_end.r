# a text that ends in a defined word whose kept rendering is copied in
# place of its text asks of the byte after its own name what that
# rendering asks: a blank that ends it runs on into the blanks after the
# name, a number into a radix number there
define(KB, x )
define(KA, y+KB)
z = f(KB)
z = f(KA)
z = KA  + 1
define(KN, x+2)
define(KM, y*KN)
z = KN
z = KM
z = KM%101
define(KC, f(x))
define(KD, 1+KC)
z = KC
z = KD
z = KD%101
