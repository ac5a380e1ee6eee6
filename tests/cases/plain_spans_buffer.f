      y = a + b + c + d + e + f + g + h + i + j + k + l + m + n
      x = abc + f( bar,  bar) + ( bar) + dd
      z = f(aaa, bbb, ccc,  bar, ddd) + eee
      w = abc + def
