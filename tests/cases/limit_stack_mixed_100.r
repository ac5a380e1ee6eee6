if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
10 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
20 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
30 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
40 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
50 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
60 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
70 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
80 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
90 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
100 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
110 {
if (a) x = 1
else
while (b)
for (;;)
repeat
do i = 1, 2
120 {
repeat
while (z)
if (y) x = 2
else
y = 3
}
}
}
}
}
}
}
}
}
}
}
}
