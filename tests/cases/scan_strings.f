      s = 'it''s'
      t = 'a#b'
      u = "x'y"
      v = 'abcdef'
      w = 'abc'
      x = 1
23001 z = 1
      y = 'A  b_c'
