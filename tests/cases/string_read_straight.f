      integer upper(3)
      data upper(1),upper(2),upper(3)/97,98,eos/
      integer named(3)
      data named(1),named(2),named(3)/120,121,eos/
      integer ssssssssssssssssssssssssssssssssssssssssssssssssssssssssss
     *sss(2)
      data sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss
     *(1),sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss(
     *2)/97,eos/
      integer tttttttttttttttttttttttttttttttttttttttttttttttttttttttttt
     *tttt(2)
      data ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt
     *t(1),ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt
     *t(2)/98,eos/
      integer uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu
     *uuuu(2)
      data uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu
     *u(1),uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu
     *u(2)/117,eos/ 'c'
      integer w(3)
      data w(1),w(2)/113,eos/
      integer v(4)
      data v(1),v(2),v(3)/49,50,eos/
      integer r(4)
      data r(1),r(2),r(3),r(4)/50,53,53,eos/
      integer k(3)
      data k(1),k(2),k(3)/55,2,eos/
      integer o(5)
      data o(1),o(2),o(3),o(4),o(5)/119,111,114,100,eos/
      integer p(6)
      data p(1),p(2),p(3),p(4),p(5),p(6)/110,97,109,101,100,eos/
      integer u(4)
      data u(1),u(2),u(3),u(4)/97,95,98,eos/
      integer z(4)
      data z(1),z(2),z(3),z(4)/97,98,99,eos/
      integer function(2)
      data function(1),function(2)/102,eos/
      integer tab(2)
      data tab(1),tab(2)/116,eos/
      x = 1
