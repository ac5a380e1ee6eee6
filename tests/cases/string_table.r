string s 'abc'
string s(10) 'hi'
string yes ok
string buf(80) 'hello'
define EOS 0
string s 'a'
