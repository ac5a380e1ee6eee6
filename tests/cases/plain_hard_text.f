      integer function kfn(n)
      x = 5 + max(2 + buf(mid) - sum -  (8*2) - 86, 35) +  (8*2)
      call ext(max(35 - last + 4,  (8*2)) * 27 + 35, 35 - lo + lo)
      y =  (8*2) + 35 + count + width  + last * 4 - ( (8*2))
      z = a( (8*2)) + (35 + k) * ( i)
      w = define2 + inclu + functions - defines
      v = 1 + 2
      kfn = 0
      end
