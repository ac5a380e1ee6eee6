23000 if(.not.(a))goto 23001
      goto 23001
23001 continue
23002 if(.not.(b))goto 23003
      goto 23002
      return
23003 continue
23004 continue
      return
23005 goto 23004
23006 continue
