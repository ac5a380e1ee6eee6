      w =  a
      z = 1 + a
      w = x
      z = 1 + 7
      end
