      integer buf(80)
      data buf(1)/eos/
