      integer s(3)
      data s(1),s(2),s(3)/97,98,eos/
