if (a)

  {
  x = 1
  y = 2
  }

# the other way
   
else {
  x = 3
}
