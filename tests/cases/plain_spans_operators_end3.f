      x = 1
      if(.not.(a.and.b.or.c.and.d.or.e.ge.)goto 23000
