integer function sgn(x)
integer x
if (x < 0) return(-1)
return(1)
end
