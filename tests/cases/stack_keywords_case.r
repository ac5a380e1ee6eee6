IF (A == 1) X = 'while'
WHILE (N > 0) N = N - 1
