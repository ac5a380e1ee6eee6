      v = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) 
     *+ kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt 
     *- uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj)
     * + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt
     * - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj
     *) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*ttt
     *t - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjj
     *j) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tt
     *tt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jj
     *jj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*t
     *ttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, j
     *jjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*
     *tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, 
     *jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss
     **tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii,
     * jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + sss
     *s*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii
     *, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ss
     *ss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iii
     *i, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + s
     *sss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(ii
     *ii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + 
     *ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(i
     *iii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) +
     * ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(
     *iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) 
     *+ ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh
     *(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr)
     * + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
      vxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhh
     *h(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr
     *) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbb
     *b
      vxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hh
     *hh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrr
     *r) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bb
     *bb
      vxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*h
     *hhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rr
     *rr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + b
     *bbb
      vxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*
     *hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + r
     *rrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + 
     *bbbb
      vxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg
     **hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + 
     *rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa +
     * bbbb
      vxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - ggg
     *g*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq +
     * rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa 
     *+ bbbb
      vxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gg
     *gg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq 
     *+ rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa
     * + bbbb
      vxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - g
     *ggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq
     * + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaa
     *a + bbbb
      vxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - 
     *gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqq
     *q + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aa
     *aa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff -
     * gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qq
     *qq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*a
     *aaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff 
     *- gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(q
     *qqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*
     *aaaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff
     * - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(
     *qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz
     **aaaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + fff
     *f - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*
     *(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzz
     *z*aaaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ff
     *ff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp
     **(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zz
     *zz*aaaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + f
     *fff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - ppp
     *p*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - z
     *zzz*aaaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + 
     *ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pp
     *pp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - 
     *zzzz*aaaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee +
     * ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - p
     *ppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy -
     * zzzz*aaaa + bbbb
      vxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee 
     *+ ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - 
     *pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy 
     *- zzzz*aaaa + bbbb
      w = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii +
     * jjjj + kkkk + 7 + llll
      wx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii 
     *+ jjjj + kkkk + 7 + llll
      wxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii
     * + jjjj + kkkk + 7 + llll
      wxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iii
     *i + jjjj + kkkk + 7 + llll
      wxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + ii
     *ii + jjjj + kkkk + 7 + llll
      wxxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + i
     *iii + jjjj + kkkk + 7 + llll
      wxxxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + 
     *iiii + jjjj + kkkk + 7 + llll
      wxxxxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh +
     * iiii + jjjj + kkkk + 7 + llll
      call sub(aaaa, bbbb, cccc, dddd, eeee, ffff, gggg, hhhh, iiii, jjj
     *j, kkkk, llll, m)
      n = 1
