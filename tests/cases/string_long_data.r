define EOS 0
string msg 'twenty-six letters a to z'
