if (x > 0) {
# a comment
   # an indented one

	# after a blank line and a tab
  x = 1
  }
# comments in a row,

  # then one that ends in CR LF, which the reader takes
# here
   # and after it an else
else
    # a comment before the last statement


  y = 2
{
  # comments in braces, then a right brace with nothing open on line 23

  # ...
  }
}
