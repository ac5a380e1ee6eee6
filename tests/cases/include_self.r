include inc/include_self.r
z = 9
