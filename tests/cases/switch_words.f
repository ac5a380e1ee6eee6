      switch(i) = 1
      switch (i) = switch(i) + 1
      switch = 2
      switch(i)
      x = 3
      switch (a(1)) .eq. b
      switch (i)
      y = 1 
      switch (a
      b)
      x = 4 
      switch (k))
      x = 5 
10    switch(i) = 6
      integer switch(3)
      case = 7
      default(1) = 8
      select case (k)
      case (1)
      case = 9
      default = 10 
      if(.not.(x))goto 23000
      default = 11
23000 continue
      end select
      switch (k)
