      i = 1
23000 if(.not.(i .le. 2))goto 23002
      j = 1
23003 if(.not.(j .le. 2))goto 23005
      x = 1
23004 qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq
     *qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq
      goto 23003
23005 continue
23001 pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp
     *ppppppppppppppppppppppppppppppppp
      goto 23000
23002 continue
