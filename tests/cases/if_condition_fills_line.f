      if(.not.(v.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.or.k.lt
     *.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.and.x.or.
     *y.and.z.or.aa.and.bb))goto 23000
      n = 0
23000 continue
      if(.not.(vx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.or.k.l
     *t.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.and.x.or
     *.y.and.z.or.aa.and.bb))goto 23002
      n = 1
23002 continue
      if(.not.(vxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.or.k.
     *lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.and.x.o
     *r.y.and.z.or.aa.and.bb))goto 23004
      n = 2
23004 continue
      if(.not.(vxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.or.k
     *.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.and.x.
     *or.y.and.z.or.aa.and.bb))goto 23006
      n = 3
23006 continue
      if(.not.(vxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.or.
     *k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.and.x
     *.or.y.and.z.or.aa.and.bb))goto 23008
      n = 4
23008 continue
      if(.not.(vxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.or
     *.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.and.
     *x.or.y.and.z.or.aa.and.bb))goto 23010
      n = 5
23010 continue
      if(.not.(vxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.o
     *r.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.and
     *.x.or.y.and.z.or.aa.and.bb))goto 23012
      n = 6
23012 continue
      if(.not.(vxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i.
     *or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.an
     *d.x.or.y.and.z.or.aa.and.bb))goto 23014
      n = 7
23014 continue
      if(.not.(vxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.i
     *.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.a
     *nd.x.or.y.and.z.or.aa.and.bb))goto 23016
      n = 8
23016 continue
      if(.not.(vxxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not.
     *i.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w.
     *and.x.or.y.and.z.or.aa.and.bb))goto 23018
      n = 9
23018 continue
      if(.not.(vxxxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..not
     *.i.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.w
     *.and.x.or.y.and.z.or.aa.and.bb))goto 23020
      n = 10
23020 continue
      if(.not.(vxxxxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..no
     *t.i.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or.
     *w.and.x.or.y.and.z.or.aa.and.bb))goto 23022
      n = 11
23022 continue
      if(.not.(vxxxxxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..n
     *ot.i.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.or
     *.w.and.x.or.y.and.z.or.aa.and.bb))goto 23024
      n = 12
23024 continue
      if(.not.(vxxxxxxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and..
     *not.i.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.o
     *r.w.and.x.or.y.and.z.or.aa.and.bb))goto 23026
      n = 13
23026 continue
      if(.not.(vxxxxxxxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and.
     *.not.i.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u.
     *or.w.and.x.or.y.and.z.or.aa.and.bb))goto 23028
      n = 14
23028 continue
      if(.not.(vxxxxxxxxxxxxxxx.and.b.or.c.le.d.and.e.ne.f.or.g.gt.h.and
     *..not.i.or.k.lt.l.and.m.ge.n.or.o.eq.p.and.q.or.r.and.s.or.t.and.u
     *.or.w.and.x.or.y.and.z.or.aa.and.bb))goto 23030
      n = 15
23030 continue
23032 if(.not.(a.and.b.and.c.and.d.and.e.and.f.and.g.and.h.and.i.and.j.a
     *nd.k.and.l.and.m.and.n.and.o.and.p.and.q.and.r.and.s.and.t.and.u.a
     *nd.v.and.w.and.x.and.y.and.z.and.a.and.b.and.c.and.d.and.e.and.f.a
     *nd.g.and.h.and.i.and.j.and.k.and.l))goto 23033
      n = n + 1
      goto 23032
23033 continue
