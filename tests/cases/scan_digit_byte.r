# Numbers that run on into the control byte 2, which reads as a digit
define N 5
define(T, 37%1)
x = 5%2 + 5 + 6%12
y = N%2 + N - T
z = 1 +
  5%3
w = (12) + 1%1 + 0
