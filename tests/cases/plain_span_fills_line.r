# statements whose spans fill the line at every column of a window, and go on
# onto a second continuation line; a defined name after a continuation token
define NN 7
v = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
vxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx = aaaa + bbbb*(cccc - dddd)/eeee + ffff - gggg*hhhh(iiii, jjjj) + kkkk - llll + mmmm*nnnn + oooo - pppp*(qqqq + rrrr) + ssss*tttt - uuuu + vvvv*(wwww - xxxx) + yyyy - zzzz*aaaa + bbbb
w = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
wx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
wxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
wxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
wxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
wxxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
wxxxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
wxxxxxxx = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj + kkkk + NN + llll
call sub(aaaa, bbbb, cccc, dddd, eeee, ffff, gggg, hhhh, iiii, jjjj, kkkk, llll, m)
n = 1
