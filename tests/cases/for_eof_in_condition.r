for (i = 1; i <
