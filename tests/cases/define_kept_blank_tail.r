# texts that end in blanks (a define statement keeps those before its
# comment): before a blank or a line end those run on into the blanks
# after the name; kept, the rendering is copied then without its last
# blank, and the copy goes on at the blanks after the name
define FL flag   # a word
define TB	tab(2)		# a call, tabs
define NM 2672*2   # a product
define OP a +   # ends in an operator, which continues the statement
define CM (a,   # ends in a comma
define NS (FL + 1)   # a text of them
x = FL + 1
x = FL  + 2
x = FL	- 3
x = FL
x = FL   
x = FL   # a comment
x = TB + TB  + TB
x = NM   
x = NM * NM  / NM
x = NS + NS   + NS
x = OP  b
x = OP
  b
x = OP  
  c
x = CM  b)
x = CM
  d)
if (FL  > NM) x = TB   
if (FL > NM   ) x = FL
if (TB   
  > 1) x = NS  
x = 1 + FL   ;  y = FL  
x = a,_
  FL  
x = (FL  +
  FL   )
FL = flag
FL  = flag + 1
define(flag, g)
x = FL  + NS  
define FL other  
x = FL  + NS  
x = NS
end
