# plain statements one after another, each ending the run in another way
define(N, 10)
define TWO 2
x = 1
y = 2; z = 3;;w = 4
    # a comment between them
        
if (x > 1) a = 1
b = 2
{ c = 3
  d = 4 }
e = (f + 1
g = 2
h = N
N = h
TWO = h
While (x) y = 1
k = 1
10 l = 2
m = 3
Return
abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrst = 1
n = 2
function f(x)
o = 3
repeat p = 1
q = 2
string s "ab"
r = 1;   t = 2 # after a semicolon
DO i = 1, N
  u = i
v = 1 +
  2
}
ww = 1
