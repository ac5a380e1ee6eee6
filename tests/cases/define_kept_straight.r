# texts of lower-case words, numbers, blanks, operators and parentheses,
# read straight from the text at their first use: what each looked up is
# watched, and a new name among those words drops the rendering
define(T, a(k))
define(U, a+b)
define(V, i<j .and. k)
define(W,(i*j) )
define(P, x (2, m))
define(R, 2)
x = T
x = 1 + T
if (T > 0) y = U
y = U
z = 1 + U
if (V) z = W
z = V
z = W + W
define(k, 5)
define(j, jj)
x = T
if (V) z = W
z = 1 + V
q = P; q = P
if (P) q = U+P
define(m, R)
q = P
q = T%2
q = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + T + T + T + P + U
if (aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa > T + P + U + P) q = 1
x = (T)
if ((T)) x = T)
end
