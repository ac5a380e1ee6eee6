include inc/include_self.r
x = 1
