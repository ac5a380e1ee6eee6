if (a) return; else x = 1
