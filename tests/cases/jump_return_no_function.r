return(1)
return