# a name after function that a parenthesised definition gives
define(NM, g)
define(TWO, NM)
define(NUM, 1)
integer function NM(x)
return(v)
end
real function   TWO (y)
return(w)
end
function NUM
23001 return(u)
end
