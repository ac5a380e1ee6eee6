while (a) {
   switch (k) {
      case 1:
         x = 1
      default:
         if (b) break
