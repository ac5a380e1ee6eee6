n = 16%ff + 8%777 + 2%102 + 37%5 + 16%ffff + 8%x
m = 36%zz + 16%0 + 16%FF + 10%99 + 0%1 + 1%1
p = a<>b
q = ~done
r = p&&q
t = x>=y
u = a==b
v = p!=q
w = p|q
o = p^=q
l = a=>b
k = 3.14 + 007
j = x_1$ + a.eq.b
i = 	 	 y
