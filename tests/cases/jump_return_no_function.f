      =(1)
      return
      =
      return
