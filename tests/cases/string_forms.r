string e ''
string d "hi"
string u OK
string t(2) 'abcd'
define(EOS, -1)
string s 'a'; x = 1
