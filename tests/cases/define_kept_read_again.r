# whether a kept text's first token reads again alike after a token that
# continues a statement is asked for each text: X reads again as x, a name
define(x, 7)
define(N, a)
w = N
z = 1 +
N
define(N,X)
w = N
z = 1 +
N
end
