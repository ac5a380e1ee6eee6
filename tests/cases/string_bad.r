string 5 'x'
string w(n) 'x'
string v(3 'x'
