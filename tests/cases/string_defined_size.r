define(MAXLINE, 80)
string buf(MAXLINE) ''
