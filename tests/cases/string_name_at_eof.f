      integer s(2)
      data s(1),s(2)/255,
