      if(.not.(a.gt.b))goto 23000
      x = 1
23000 continue
      if(.not.(ab .gt. cd .gt. (ef) .gt. g(h).gt.i))goto 23002
      x = 1
23002 continue
      if(.not.(a.ge.b))goto 23004
      x = 1
23004 continue
      if(.not.(ab .ge. cd .ge. (ef) .ge. g(h).ge.i))goto 23006
      x = 1
23006 continue
      if(.not.(a.lt.b))goto 23008
      x = 1
23008 continue
      if(.not.(ab .lt. cd .lt. (ef) .lt. g(h).lt.i))goto 23010
      x = 1
23010 continue
      if(.not.(a.le.b))goto 23012
      x = 1
23012 continue
      if(.not.(ab .le. cd .le. (ef) .le. g(h).le.i))goto 23014
      x = 1
23014 continue
      if(.not.(a.eq.b))goto 23016
      x = 1
23016 continue
      if(.not.(ab .eq. cd .eq. (ef) .eq. g(h).eq.i))goto 23018
      x = 1
23018 continue
      if(.not.(a.ne.b))goto 23020
      x = 1
23020 continue
      if(.not.(ab .ne. cd .ne. (ef) .ne. g(h).ne.i))goto 23022
      x = 1
23022 continue
      if(.not.(a.ne.b))goto 23024
      x = 1
23024 continue
      if(.not.(ab .ne. cd .ne. (ef) .ne. g(h).ne.i))goto 23026
      x = 1
23026 continue
      if(.not.(a.ne.b))goto 23028
      x = 1
23028 continue
      if(.not.(ab .ne. cd .ne. (ef) .ne. g(h).ne.i))goto 23030
      x = 1
23030 continue
      if(.not.(a.and.b))goto 23032
      x = 1
23032 continue
      if(.not.(ab .and. cd .and. (ef) .and. g(h).and.i))goto 23034
      x = 1
23034 continue
      if(.not.(a.or.b))goto 23036
      x = 1
23036 continue
      if(.not.(ab .or. cd .or. (ef) .or. g(h).or.i))goto 23038
      x = 1
23038 continue
      if(.not.(a.not.b))goto 23040
      x = 1
23040 continue
      if(.not.(ab .not. cd .not. (ef) .not. g(h).not.i))goto 23042
      x = 1
23042 continue
      if(.not.(a.not.b))goto 23044
      x = 1
23044 continue
      if(.not.(ab .not. cd .not. (ef) .not. g(h).not.i))goto 23046
      x = 1
23046 continue
      if(.not.(a.not.b))goto 23048
      x = 1
23048 continue
      if(.not.(ab .not. cd .not. (ef) .not. g(h).not.i))goto 23050
      x = 1
23050 continue
      if(.not.(a.and.b))goto 23052
      x = 1
23052 continue
      if(.not.(ab .and. cd .and. (ef) .and. g(h).and.i))goto 23054
      x = 1
23054 continue
      if(.not.(a.or.b))goto 23056
      x = 1
23056 continue
      if(.not.(ab .or. cd .or. (ef) .or. g(h).or.i))goto 23058
      x = 1
23058 continue
      if(.not.(a=b))goto 23060
      x = 1
23060 continue
      if(.not.(ab = cd = (ef) = g(h)=i))goto 23062
      x = 1
23062 continue
      if(.not.(a.and.b))goto 23064
      x = 1
23064 continue
      if(.not.(ab .and. cd .and. (ef) .and. g(h).and.i))goto 23066
      x = 1
23066 continue
      if(.not.(a.or.b))goto 23068
      x = 1
23068 continue
      if(.not.(ab .or. cd .or. (ef) .or. g(h).or.i))goto 23070
      x = 1
23070 continue
      if(.not.(a.lt..gt.b))goto 23072
      x = 1
23072 continue
      if(.not.(ab .lt..gt. cd .lt..gt. (ef) .lt..gt. g(h).lt..gt.i))goto
     * 23074
      x = 1
23074 continue
      if(.not.(a=.gt.b))goto 23076
      x = 1
23076 continue
      if(.not.(ab =.gt. cd =.gt. (ef) =.gt. g(h)=.gt.i))goto 23078
      x = 1
23078 continue
      if(.not.(a.eq.=b))goto 23080
      x = 1
23080 continue
      if(.not.(ab .eq.= cd .eq.= (ef) .eq.= g(h).eq.=i))goto 23082
      x = 1
23082 continue
      if(.not.(a.eq..gt.b))goto 23084
      x = 1
23084 continue
      if(.not.(ab .eq..gt. cd .eq..gt. (ef) .eq..gt. g(h).eq..gt.i))goto
     * 23086
      x = 1
23086 continue
      if(.not.(a.ge.=b))goto 23088
      x = 1
23088 continue
      if(.not.(ab .ge.= cd .ge.= (ef) .ge.= g(h).ge.=i))goto 23090
      x = 1
23090 continue
      if(.not.(a.ne.=b))goto 23092
      x = 1
23092 continue
      if(.not.(ab .ne.= cd .ne.= (ef) .ne.= g(h).ne.=i))goto 23094
      x = 1
23094 continue
      if(.not.(a.ne.=b))goto 23096
      x = 1
23096 continue
      if(.not.(ab .ne.= cd .ne.= (ef) .ne.= g(h).ne.=i))goto 23098
      x = 1
23098 continue
      if(.not.(a=.lt.b))goto 23100
      x = 1
23100 continue
      if(.not.(ab =.lt. cd =.lt. (ef) =.lt. g(h)=.lt.i))goto 23102
      x = 1
23102 continue
      if(.not.(a.and..or.b))goto 23104
      x = 1
23104 continue
      if(.not.(ab .and..or. cd .and..or. (ef) .and..or. g(h).and..or.i))
     *goto 23106
      x = 1
23106 continue
      if(.not.(a.or..and.b))goto 23108
      x = 1
23108 continue
      if(.not.(ab .or..and. cd .or..and. (ef) .or..and. g(h).or..and.i))
     *goto 23110
      x = 1
23110 continue
      if(.not.(a=.and.b))goto 23112
      x = 1
23112 continue
      if(.not.(ab =.and. cd =.and. (ef) =.and. g(h)=.and.i))goto 23114
      x = 1
23114 continue
      if(.not.(a.and.=b))goto 23116
      x = 1
23116 continue
      if(.not.(ab .and.= cd .and.= (ef) .and.= g(h).and.=i))goto 23118
      x = 1
23118 continue
      if(.not.(a= =b))goto 23120
      x = 1
23120 continue
      if(.not.(ab = = cd = = (ef) = = g(h)= =i))goto 23122
      x = 1
23122 continue
      if(.not.(a.gt. =b))goto 23124
      x = 1
23124 continue
      if(.not.(ab .gt. = cd .gt. = (ef) .gt. = g(h).gt. =i))goto 23126
      x = 1
23126 continue
23128 if(.not.(a.eq.b.and.c.ne.d.or.e.ge.f.and.g.le.h.or..not.i.and..not
     *.j.or..not.k))goto 23129
      x = a.eq.b
      goto 23128
23129 continue
      if(.not.((a .gt. b) .and. (c .lt. d) .or. (e(1) .ge. f) .and. .not
     *.(g .eq. h)))goto 23130
      x = 1
23130 continue
      if(.not.(2.gt.3 .and. 12.le.x .and. 255 .gt. 3 .and. a1 .ge. 2b))g
     *oto 23132
      x = 1
23132 continue
      if(.not.(a .gt.b.or. c.lt. d.and.e .ge.(f)))goto 23134
      x = 1
23134 continue
      (a .ge. b)
      i = 1
23136 if(.not.(i .ge. n .and. j .ne. k))goto 23138
      x = 1
23137 i = i + 1
      goto 23136
23138 continue
      i = 1
23139 if(.not.((i .ge. n) .or. (j .ne. k)))goto 23141
      x = (a .ge. b)
23140 i = i + 1
      goto 23139
23141 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. b .and.
     * c .ne. d))goto 23142
      x = 1
23142 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne. e .an
     *d. f))goto 23144
      x = 1
23144 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. b .and
     *. c .ne. d))goto 23146
      x = 1
23146 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne. e .a
     *nd. f))goto 23148
      x = 1
23148 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. b .an
     *d. c .ne. d))goto 23150
      x = 1
23150 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne. e .
     *and. f))goto 23152
      x = 1
23152 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. b .a
     *nd. c .ne. d))goto 23154
      x = 1
23154 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne. e 
     *.and. f))goto 23156
      x = 1
23156 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. b .
     *and. c .ne. d))goto 23158
      x = 1
23158 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne. e
     * .and. f))goto 23160
      x = 1
23160 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. b 
     *.and. c .ne. d))goto 23162
      x = 1
23162 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne. 
     *e .and. f))goto 23164
      x = 1
23164 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. b
     * .and. c .ne. d))goto 23166
      x = 1
23166 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne.
     * e .and. f))goto 23168
      x = 1
23168 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge. 
     *b .and. c .ne. d))goto 23170
      x = 1
23170 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .ne
     *. e .and. f))goto 23172
      x = 1
23172 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge.
     * b .and. c .ne. d))goto 23174
      x = 1
23174 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .n
     *e. e .and. f))goto 23176
      x = 1
23176 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .ge
     *. b .and. c .ne. d))goto 23178
      x = 1
23178 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d .
     *ne. e .and. f))goto 23180
      x = 1
23180 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .g
     *e. b .and. c .ne. d))goto 23182
      x = 1
23182 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d 
     *.ne. e .and. f))goto 23184
      x = 1
23184 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .
     *ge. b .and. c .ne. d))goto 23186
      x = 1
23186 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. d
     * .ne. e .and. f))goto 23188
      x = 1
23188 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv 
     *.ge. b .and. c .ne. d))goto 23190
      x = 1
23190 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge. 
     *d .ne. e .and. f))goto 23192
      x = 1
23192 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     * .ge. b .and. c .ne. d))goto 23194
      x = 1
23194 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge.
     * d .ne. e .and. f))goto 23196
      x = 1
23196 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *v .ge. b .and. c .ne. d))goto 23198
      x = 1
23198 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .ge
     *. d .ne. e .and. f))goto 23200
      x = 1
23200 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vv .ge. b .and. c .ne. d))goto 23202
      x = 1
23202 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .g
     *e. d .ne. e .and. f))goto 23204
      x = 1
23204 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvv .ge. b .and. c .ne. d))goto 23206
      x = 1
23206 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c .
     *ge. d .ne. e .and. f))goto 23208
      x = 1
23208 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvv .ge. b .and. c .ne. d))goto 23210
      x = 1
23210 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c 
     *.ge. d .ne. e .and. f))goto 23212
      x = 1
23212 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvv .ge. b .and. c .ne. d))goto 23214
      x = 1
23214 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. c
     * .ge. d .ne. e .and. f))goto 23216
      x = 1
23216 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvv .ge. b .and. c .ne. d))goto 23218
      x = 1
23218 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or. 
     *c .ge. d .ne. e .and. f))goto 23220
      x = 1
23220 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvv .ge. b .and. c .ne. d))goto 23222
      x = 1
23222 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or.
     * c .ge. d .ne. e .and. f))goto 23224
      x = 1
23224 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvvv .ge. b .and. c .ne. d))goto 23226
      x = 1
23226 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .or
     *. c .ge. d .ne. e .and. f))goto 23228
      x = 1
23228 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvvvv .ge. b .and. c .ne. d))goto 23230
      x = 1
23230 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .o
     *r. c .ge. d .ne. e .and. f))goto 23232
      x = 1
23232 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvvvvv .ge. b .and. c .ne. d))goto 23234
      x = 1
23234 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b .
     *or. c .ge. d .ne. e .and. f))goto 23236
      x = 1
23236 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvvvvvv .ge. b .and. c .ne. d))goto 23238
      x = 1
23238 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b 
     *.or. c .ge. d .ne. e .and. f))goto 23240
      x = 1
23240 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvvvvvvv .ge. b .and. c .ne. d))goto 23242
      x = 1
23242 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. b
     * .or. c .ge. d .ne. e .and. f))goto 23244
      x = 1
23244 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvvvvvvvv .ge. b .and. c .ne. d))goto 23246
      x = 1
23246 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and. 
     *b .or. c .ge. d .ne. e .and. f))goto 23248
      x = 1
23248 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
     *vvvvvvvvvvvvvv .ge. b .and. c .ne. d))goto 23250
      x = 1
23250 continue
      if(.not.(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv .and.
     * b .or. c .ge. d .ne. e .and. f))goto 23252
      x = 1
23252 continue
      if(.not.(aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.
     *and.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
     *bb.or.c))goto 23254
      x = 1
23254 continue
      if(.not.(a .gt. b .and. c .lt. d))goto 23256
      x = 1
23256 continue
      if(.not.(a .ge. b .and. c))goto 23258
      x = 1
23258 continue
