# strings, comments, blanks, tabs, underscores and line ends inside a for
# clause; operators and radix numbers; upper-case words
for (i = 1; s(i) != 'a;b' & t(i) == "x)y"; i = i + 1) x = 1
for (i = 1;	i <= n   # comment in the test
       ;     # and before the increment
   i = _
       i + 16%ff   # comment in the increment
  ) x = 2
for (I = 1; I >= -N | !Done; I = I + 8%17; J = J - 2%101) x = 3
for (i = 1; i < n; s = 'it''s (' // "a""b" // ')') x = 4
for (i = 1; i ~= n && j ^= m || k <= 1; i = (i + 1) * 2 > 3) x = 5
for (i = 1; (i .lt. n) .and. b; flag = .not. flag; i = i + 1) x = 6
for (
  i = 1;
  i < n;
  i = i + 1) x = 7
