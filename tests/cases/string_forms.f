      integer e(1)
      data e(1)/eos/
      integer d(3)
      data d(1),d(2),d(3)/104,105,eos/
      integer u(3)
      data u(1),u(2),u(3)/111,107,eos/
      integer t(2)
      data t(1),t(2),t(3),t(4),t(5)/97,98,99,100,eos/
      integer s(2)
      data s(1),s(2)/97,-1/
      x = 1
