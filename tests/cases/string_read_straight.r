# string statements whose tokens are taken straight from the buffer, and
# the forms beside them that the reading chain must read
define(NM, named)
define(SZ, 3)
string Upper 'ab'
string NM "xy"
string sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss 'a'
string tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt 'b'
string uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu 'c'
string w(SZ) 'q'
string v ( 0004 ) 12
string r 16%ff
string k 7
string o Word
string p NM
string u 'a_b'
string z 'abc
string function 'f'
string  	tab	(2)	"t"
define(EOS, 0)
x = 1
