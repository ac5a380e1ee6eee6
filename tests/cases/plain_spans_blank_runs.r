# Runs of blanks and tabs inside statements, after continuation tokens and
# before line ends: shorter and longer than eight, tabs among them, longer
# than a token
define(Cap, (c + d))
x = a + b
x = a + b
x = f(a, 
 b)
x = a 
x = a # note
x = a + 
 Cap
x = a	 +	 b
x = a  + b
x = a +  b
x = f(a,  
  b)
x = a  
x = a  # note
x = a +  
  Cap
x = a 	  +	  b
x = a       + b
x = a +       b
x = f(a,       
       b)
x = a       
x = a       # note
x = a +       
       Cap
x = a   	       +	       b
x = a        + b
x = a +        b
x = f(a,        
        b)
x = a        
x = a        # note
x = a +        
        Cap
x = a    	        +	        b
x = a         + b
x = a +         b
x = f(a,         
         b)
x = a         
x = a         # note
x = a +         
         Cap
x = a    	         +	         b
x = a               + b
x = a +               b
x = f(a,               
               b)
x = a               
x = a               # note
x = a +               
               Cap
x = a       	               +	               b
x = a                + b
x = a +                b
x = f(a,                
                b)
x = a                
x = a                # note
x = a +                
                Cap
x = a        	                +	                b
x = a                 + b
x = a +                 b
x = f(a,                 
                 b)
x = a                 
x = a                 # note
x = a +                 
                 Cap
x = a        	                 +	                 b
x = a                               + b
x = a +                               b
x = f(a,                               
                               b)
x = a                               
x = a                               # note
x = a +                               
                               Cap
x = a               	                               +	                               b
x = a                                                                                                                                  + b
x = a +                                                                                                                                  b
x = f(a,                                                                                                                                  
                                                                                                                                  b)
x = a                                                                                                                                  
x = a                                                                                                                                  # note
x = a +                                                                                                                                  
                                                                                                                                  Cap
x = a                                                                 	                                                                                                                                  +	                                                                                                                                  b
x = a                                                                                                                                   + b
x = a +                                                                                                                                   b
x = f(a,                                                                                                                                   
                                                                                                                                   b)
x = a                                                                                                                                   
x = a                                                                                                                                   # note
x = a +                                                                                                                                   
                                                                                                                                   Cap
x = a                                                                 	                                                                                                                                   +	                                                                                                                                   b
x = a                                                                                                                                    + b
x = a +                                                                                                                                    b
x = f(a,                                                                                                                                    
                                                                                                                                    b)
x = a                                                                                                                                    
x = a                                                                                                                                    # note
x = a +                                                                                                                                    
                                                                                                                                    Cap
x = a                                                                  	                                                                                                                                    +	                                                                                                                                    b
x = a                                                                                                                                     + b
x = a +                                                                                                                                     b
x = f(a,                                                                                                                                     
                                                                                                                                     b)
x = a                                                                                                                                     
x = a                                                                                                                                     # note
x = a +                                                                                                                                     
                                                                                                                                     Cap
x = a                                                                  	                                                                                                                                     +	                                                                                                                                     b
x = a                                                                                                                                            + b
x = a +                                                                                                                                            b
x = f(a,                                                                                                                                            
                                                                                                                                            b)
x = a                                                                                                                                            
x = a                                                                                                                                            # note
x = a +                                                                                                                                            
                                                                                                                                            Cap
x = a                                                                      	                                                                                                                                            +	                                                                                                                                            b
