      integer h(4)
      data h(1),h(2),h(3),h(4)/128,233,254,eos/
