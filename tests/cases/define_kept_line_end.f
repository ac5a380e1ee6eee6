      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  ( a
     *(k)+ (i*j)+k)
      x =  ( a(k)+ (i*j)+k) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  ( 
     *a(k)+ (i*j)+k55)
      x =  ( a(k)+ (i*j)+k55) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  (
     * a(k)+ (i*j)+k56)
      x =  ( a(k)+ (i*j)+k56) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  
     *( a(k)+ (i*j)+k57)
      x =  ( a(k)+ (i*j)+k57) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + 
     * ( a(k)+ (i*j)+k58)
      x =  ( a(k)+ (i*j)+k58) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +
     *  ( a(k)+ (i*j)+k59)
      x =  ( a(k)+ (i*j)+k59) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa 
     *+  ( a(k)+ (i*j)+k60)
      x =  ( a(k)+ (i*j)+k60) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
     * +  ( a(k)+ (i*j)+k61)
      x =  ( a(k)+ (i*j)+k61) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
     *a +  ( a(k)+ (i*j)+k62)
      x =  ( a(k)+ (i*j)+k62) +  a(k)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa+ 25
     *5
      x =  255
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa+ 
     *248
      x =  248
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
     *+ 240
      x =  240
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  (abcdefghi
     *j+klmnopqrstu+vwxyz)
      x =  (abcdefghij+klmnopqrstu+vwxyz)
      if(.not.(bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb .gt.
     *  ( a(k)+ (i*j)+k63)))goto 23000
      x =  (i*j)+k63
23000 continue
      if(.not.( (i*j)+k63 .gt.  ( a(k)+ (i*j)+k63)))goto 23002
      x =  a(k)
23002 continue
      if(.not.(bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb .g
     *t.  ( a(k52)+ (i*j)+k63)))goto 23004
      x =  (i*j)+k63
23004 continue
      if(.not.( (i*j)+k63 .gt.  ( a(k52)+ (i*j)+k63)))goto 23006
      x =  a(k52)
23006 continue
      if(.not.(bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb 
     *.gt.  ( a(k54)+ (i*j)+k63)))goto 23008
      x =  (i*j)+k63
23008 continue
      if(.not.( (i*j)+k63 .gt.  ( a(k54)+ (i*j)+k63)))goto 23010
      x =  a(k54)
23010 continue
      if(.not.(bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *b .gt.  ( a(k56)+ (i*j)+k63)))goto 23012
      x =  (i*j)+k63
23012 continue
      if(.not.( (i*j)+k63 .gt.  ( a(k56)+ (i*j)+k63)))goto 23014
      x =  a(k56)
23014 continue
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
     * +  a(k58)
      x =  a(k58)
      x =  ( a(k58)+ (i*j)+k63)
      x = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
     *aaaaaaaaaaaaaa +  a(k58)
      x = 1
      a(k58) = 2
      end
