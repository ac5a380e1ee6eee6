while (a)
  break
}
while (b)
  next
}
if (c)
  return
}
