define(ZN1, (8*2))
define ZN2 35
define lo 7
integer function kfn(n)
  x = 5 +	  max(2 + buf(Mid) -
          Sum - ZN1 - 86, ZN2) + ZN1
  call ext(max(ZN2 - last + 4,
          ZN1) *  27 + ZN2,
          ZN2 - LO + Lo)
  y = ZN1 + # a comment of well over sixteen bytes after a continuation

          ZN2 + # note
          Count +  	 WIDTH _
         + Last *


          4 -	(ZN1)
  z = a(ZN1) + (ZN2 + K) * (
          I)   # a comment that ends the statement, long enough to cross sixteen bytes
  w = Define2 + Inclu + Functions - DEFINES
  v = 1 + # a comment of more than sixteen bytes with a CR in it
          2
  kfn = 0
end
