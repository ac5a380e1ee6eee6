      if(.not.(alpha .gt. beta1 .and. gamma2 .lt. delta3 .or. eps4xyzw))
     *goto 23000
      x = 1
23000 continue
23002 if(.not.(alpha .gt. beta1 .and. gamma2 .lt. delta3 .or. eps4xyzw))
     *goto 23003
      y = 1
      goto 23002
23003 continue
