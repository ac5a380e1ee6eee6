# nested parentheses, braces and semicolons inside the clause
for (i = 1; f(g(i), (h(i) + 1) * 2) > 0; i = f(g(i), (h(i))) + 1) x = 1
for (i = 1; a{b}c; i = i + 1) x = 2
for (i = 1; g(i; j) > 0; i = i + 1) x = 3
for (i = 1; i < n; i = i + 1; j = {j}) x = 4
for (i = 1; i < n; i = f(a; b)) {
  x = 5
}
for (i = 1; ((i)) < n); i = i + 1) x = 6
