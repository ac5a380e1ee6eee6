      integer 5(2)
      data 5(1),5(2)/120,eos/
      integer w(0)
      data w(1),w(2)/120,eos/
      integer v(3)
      data v(1),v(2)/120,eos/
