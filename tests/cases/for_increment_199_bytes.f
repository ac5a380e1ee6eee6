      i = 1
23000 if(.not.(i .lt. n))goto 23002
      x = 1
23001 k = f(k, 1) + g(k) .ge. 2 + h(kk, 3) - 255 * 'str' + m(k) .or. n(k
     *) ; j = j + 1 + wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww
     *wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww + 
     *q
      goto 23000
23002 continue
