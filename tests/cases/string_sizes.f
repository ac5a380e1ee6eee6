      integer s(40000)
      data s(1),s(2)/120,eos/
      integer z(7)
      data z(1),z(2),z(3)/97,98,eos/
      integer y(0)
      data y(1)/eos/
