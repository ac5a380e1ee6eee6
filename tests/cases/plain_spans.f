      x = abc + abc + abc + abc + ab_c + a.b + a$b + ab_ + ab. + ab$
      x = cap +  cc + cap + (cap) + ( cc) + cap* cc, cap
      y = 2ab + 12x3 + 3.5 + 15 + 255 + 007 + 1a2b3 + 0x + 2 bar + 3 12
      y = (2) + (5) + f(-1) + g(1295, 08) + 99+1
      y = 1234 + a1b + (5)
      z = f( bar,  bar+ bar- bar* bar) + ( bar) +  bar/ bar
      z= bar
      z=( bar)
      z= 12
      z=( 12), 12+ 12
      w =  12 + ( 12) -  12* 12, f( 12, 12) +  -1 + ( -1) + f( -1, -1)
      w =  f(a) + f( f(a),  f(a)) + ( f(a))+ f(a)
      v = a + functions + (includes) + f(functionx, includey) + functio 
     *+ includ
      if(.not.(a+(b*c)))goto 23000
      x = (d)
23000 continue
23002 if(.not.((a) .eq. (b)))goto 23003
      x = f(g(h(i)))
      goto 23002
23003 continue
      if(.not.(((((((((((((((((a))))))))))))))))))goto 23004
      b = c
23004 continue
      if(.not.(a))goto 23006
      b = (c))
23006 continue
      + d
      x = a)
      + b
      x = (a + b
      (x+1)
      x = a + b
      x = a + b
      x = a
      x = a + b , c
      x = a + b + c
      x = a.eq.b, a=b, a= =b, a =b, (a=b)
      x = aaaa bbbb cc ,  bar + dd
      x = aaaa bbbb cc,  12)
      + dd
      x = aaaa bbbb cc ,  cc + ( bar)
      x = aaaa bbbb cc +  bar + dd
      x = aaaa bbbb cc+  12)
      + dd
      x = aaaa bbbb cc +  cc + ( bar)
      x = aaaa bbbb cc -  bar + dd
      x = aaaa bbbb cc-  12)
      + dd
      x = aaaa bbbb cc -  cc + ( bar)
      x = aaaa bbbb cc *  bar + dd
      x = aaaa bbbb cc*  12)
      + dd
      x = aaaa bbbb cc *  cc + ( bar)
      x = aaaa bbbb cc (  bar + dd
      x = aaaa bbbb cc(  12) + dd
      x = aaaa bbbb cc (  cc + ( bar)
      x = aaaa bbbb cc =  bar + dd
      x = aaaa bbbb cc=  12)
      + dd
      x = aaaa bbbb cc =  cc + ( bar)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c, 
     *d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c,
     * d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + c
     *, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb + 
     *c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb +
     * c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb 
     *+ c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbb
     * + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbb
     *b + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbb
     *bb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbb
     *bbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbb
     *bbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbb
     *bbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbb
     *bbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbb
     *bbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbb
     *bbbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbb
     *bbbbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bb
     *bbbbbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + b
     *bbbbbbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + 
     *bbbbbbbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +
     * bbbbbbbbbbbb + c, d
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa 
     *+ bbbbbbbbbbbb + c, d
      call f(abc, abc, abc, ggggggggggggggggggggggggg( bar,  12),  bar +
     * ( 12))
      call f(abc, abc, abc, gggggggggggggggggggggggggg( bar,  12),  bar 
     *+ ( 12))
      call f(abc, abc, abc, ggggggggggggggggggggggggggg( bar,  12),  bar
     * + ( 12))
      call f(abc, abc, abc, gggggggggggggggggggggggggggg( bar,  12),  ba
     *r + ( 12))
      call f(abc, abc, abc, ggggggggggggggggggggggggggggg( bar,  12),  b
     *ar + ( 12))
      call f(abc, abc, abc, gggggggggggggggggggggggggggggg( bar,  12),  
     *bar + ( 12))
      call f(abc, abc, abc, ggggggggggggggggggggggggggggggg( bar,  12), 
     * bar + ( 12))
      call f(abc, abc, abc, gggggggggggggggggggggggggggggggg( bar,  12),
     *  bar + ( 12))
      call f(abc, abc, abc, ggggggggggggggggggggggggggggggggg( bar,  12)
     *,  bar + ( 12))
      call f(abc, abc, abc, gggggggggggggggggggggggggggggggggg( bar,  12
     *),  bar + ( 12))
      call f(abc, abc, abc, ggggggggggggggggggggggggggggggggggg( bar,  1
     *2),  bar + ( 12))
      call f(abc, abc, abc, gggggggggggggggggggggggggggggggggggg( bar,  
     *12),  bar + ( 12))
      call f(abc, abc, abc, ggggggggggggggggggggggggggggggggggggg( bar, 
     * 12),  bar + ( 12))
      call f(abc, abc, abc, gggggggggggggggggggggggggggggggggggggg( bar,
     *  12),  bar + ( 12))
      call f(abc, abc, abc, ggggggggggggggggggggggggggggggggggggggg( bar
     *,  12),  bar + ( 12))
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +  bar 
     *+ 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + bar +
     * 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb( bar,  
     *cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +  bar
     * + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + bar 
     *+ 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb( bar, 
     * cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +  ba
     *r + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + bar
     * + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb( bar,
     *  cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +  b
     *ar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + ba
     *r + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb( bar
     *,  cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +  
     *bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + b
     *ar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb( ba
     *r,  cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + 
     * bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + 
     *bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb( b
     *ar,  cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +
     *  bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb +
     * bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb( 
     *bar,  cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb 
     *+  bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb 
     *+ bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb(
     * bar,  cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     * +  bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     * + bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *( bar,  cc) + 1
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *b +  bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *b + bar + 1 + ( 12)
      y = bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *b( bar,  cc) + 1
      x = a+b+c+d+ bar+e
      x = f(a,b,c,d, 12)
      x = a b c d e  bar
      x=a*b*c*d*e*f*g* bar
      x = 1+a+2b+c+d+e+ -1
      v = a + function b
      v = (a, 
      v = (a) + b
      x = abc + def + ghi + jkl + f(a, b)
