      i = 1
23000 if(.not.(i .lt. n .and. f(i, 
