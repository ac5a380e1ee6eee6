      x = abc(defin, includ, functio, xdefine, xinclude, xfunction, defi
     *nex)
      x = aaaaaaaa + bbbbbbb + cccccc + ddddddd + iiiiiii + ffffffff + d
     *d
      y = fooname + barvalue + bazzz + f(fooname, barvalue) + (bazzz)
      y =  1 + barvalue + bazzz + f( 1, barvalue) + (bazzz)
      y =  1 + barvalue +  (2) + f( (2),  1) + ( (2))
      y =  1 +  q +  (2) + ( q* 1) + 2 q
      if(.not.( 1 .eq.  q .and.  (2)))goto 23000
      y =  q
23000 continue
23002 if(.not.(f( q) .gt.  (2) .or. ( 1)))goto 23003
      y = 1
      goto 23002
23003 continue
      x = a + 2function + b
