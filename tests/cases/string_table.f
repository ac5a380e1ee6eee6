      integer s(4)
      data s(1),s(2),s(3),s(4)/97,98,99,eos/
      integer s(10)
      data s(1),s(2),s(3)/104,105,eos/
      integer yes(3)
      data yes(1),yes(2),yes(3)/111,107,eos/
      integer buf(80)
      data buf(1),buf(2),buf(3),buf(4),buf(5),buf(6)/104,101,108,108,111
     *,eos/
      integer s(2)
      data s(1),s(2)/97,0/
