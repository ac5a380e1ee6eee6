if(a)x=1;else{y=2}
while(b)b=b-1
