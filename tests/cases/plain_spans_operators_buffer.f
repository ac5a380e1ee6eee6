      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2300
     *0
      x = 1
23000 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2300
     *2
      x = 1
23002 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2300
     *4
      x = 1
23004 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2300
     *6
      x = 1
23006 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2300
     *8
      x = 1
23008 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2301
     *0
      x = 1
23010 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2301
     *2
      x = 1
23012 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2301
     *4
      x = 1
23014 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2301
     *6
      x = 1
23016 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2301
     *8
      x = 1
23018 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2302
     *0
      x = 1
23020 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2302
     *2
      x = 1
23022 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2302
     *4
      x = 1
23024 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2302
     *6
      x = 1
23026 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2302
     *8
      x = 1
23028 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2303
     *0
      x = 1
23030 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2303
     *2
      x = 1
23032 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2303
     *4
      x = 1
23034 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2303
     *6
      x = 1
23036 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2303
     *8
      x = 1
23038 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2304
     *0
      x = 1
23040 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2304
     *2
      x = 1
23042 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2304
     *4
      x = 1
23044 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2304
     *6
      x = 1
23046 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2304
     *8
      x = 1
23048 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2305
     *0
      x = 1
23050 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2305
     *2
      x = 1
23052 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2305
     *4
      x = 1
23054 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2305
     *6
      x = 1
23056 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2305
     *8
      x = 1
23058 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2306
     *0
      x = 1
23060 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2306
     *2
      x = 1
23062 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2306
     *4
      x = 1
23064 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2306
     *6
      x = 1
23066 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2306
     *8
      x = 1
23068 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2307
     *0
      x = 1
23070 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2307
     *2
      x = 1
23072 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2307
     *4
      x = 1
23074 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2307
     *6
      x = 1
23076 continue
      if(.not.(a.ge.b.and.c.le.d.or.e.eq.f.and.g.ne.h.or.i.gt.j.and.k.lt
     *.l.or..not.m.and.n.ne.o.or.p.ne.q.and.r.or.s.and.t.gt.u))goto 2307
     *8
      x = 1
23078 continue
