define(N,3)
