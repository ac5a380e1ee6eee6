while (a) { x = 1; break }
