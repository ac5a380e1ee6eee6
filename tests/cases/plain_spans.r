# Runs of simple tokens (lower-case words, numbers, single blanks,
# ( ) , + - * / and a lone =) next to the bytes that end them or run on
define(foo, bar)
define(num, 12)
define(neg, 16%ffff)
define(lp, f(a))
define(Cap, cc)
# upper case, and the bytes that go on a word
x = abc + Abc + aBC + abC + ab_c + a.b + a$b + ab_ + ab. + ab$
x = cap + Cap + cAP + (cap) + (Cap) + cap*Cap, cap
# digits followed by letters, radix numbers, the digit byte
y = 2ab + 12x3 + 3.5 + 8%17 + 16%ff + 007 + 1a2b3 + 0x + 2foo + 3num
y = (2) + (2%101) + f(16%ffff) + g(36%zz, 8%8) + 10%99+1
y = 1234 + a1b + (5)
# defined lower-case names after ( , + - * = and after a blank
z = f(foo, foo+foo-foo*foo) + (foo) + foo/foo
z=foo;z=(foo);z=num;z=(num),num+num
w = num + (num) - num*num, f(num,num) + neg + (neg) + f(neg,neg)
w = lp + f(lp, lp) + (lp)+lp
v = a + functions + (includes) + f(functionx, includey) + functio + includ
# parentheses that end the copy, in statements and conditions
if (a+(b*c)) x = (d)
while ((a) == (b)) x = f(g(h(i)))
if (((((((((((((((((a))))))))))))))))) b = c
if (a) b = (c)) + d
x = a) + b
x = (a + b
until (x+1)
# blanks before line ends, comments, blanks and tabs
x = a + b 
x = a + b   
x = a # c
x = a  +  b ,  c
x = a	+ b +	c
x = a==b, a=b, a= =b, a =b, (a=b)
# continuation tokens at the end of a line
x = aaaa bbbb cc ,
   foo + dd
x = aaaa bbbb cc,
   num) + dd
x = aaaa bbbb cc ,  

   Cap + (foo)
x = aaaa bbbb cc +
   foo + dd
x = aaaa bbbb cc+
   num) + dd
x = aaaa bbbb cc +  

   Cap + (foo)
x = aaaa bbbb cc -
   foo + dd
x = aaaa bbbb cc-
   num) + dd
x = aaaa bbbb cc -  

   Cap + (foo)
x = aaaa bbbb cc *
   foo + dd
x = aaaa bbbb cc*
   num) + dd
x = aaaa bbbb cc *  

   Cap + (foo)
x = aaaa bbbb cc (
   foo + dd
x = aaaa bbbb cc(
   num) + dd
x = aaaa bbbb cc (  

   Cap + (foo)
x = aaaa bbbb cc =
   foo + dd
x = aaaa bbbb cc=
   num) + dd
x = aaaa bbbb cc =  

   Cap + (foo)
# tokens at the line's last column
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
call f(abc, abc, abc, ggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, gggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, ggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, gggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, ggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, gggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, ggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, gggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, ggggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, gggggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, ggggggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, gggggggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, ggggggggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, gggggggggggggggggggggggggggggggggggggg(foo, num), foo + (num))
call f(abc, abc, abc, ggggggggggggggggggggggggggggggggggggggg(foo, num), foo + (num))
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +foo + 1 + (num)
y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(foo, Cap) + 1
# many words in sixteen bytes, a name among the last
x = a+b+c+d+foo+e
x = f(a,b,c,d,num)
x = a b c d e foo
x=a*b*c*d*e*f*g*foo
x = 1+a+2b+c+d+e+neg
# the words the token reader acts on
v = a + function b
v = (a, include c
v = (a) + b
# a run at the end of the input, with no line end
x = abc + def + ghi + jkl + f(a, b)