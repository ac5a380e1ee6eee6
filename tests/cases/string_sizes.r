string s(40000) 'x'
string z(007) 'ab'
string y(00) ''
