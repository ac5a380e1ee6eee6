if (a) ;
while (b) ;
