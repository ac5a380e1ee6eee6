# Upper-case names in conditions joined by a blank, an operator and a blank
# or a line end: defined names and names that are not, a joint that fills
# the line, joints before lower-case words and numbers, and line ends
# counted for the report at the end; right parentheses after a name, that
# close the condition too, and blanks, comments and line ends after them;
# relations and logical operators between names, doubled ones too; names
# whose texts are read anew at each use, or open what a later one closes;
# blank runs after a joint's operator before anything, in a for too.
define ZN1 (8*2)
define ZN2 ZN1
define ZV1 a(k)
define ZT 7
define LONGTEXT (alpha + beta + gamma + delta)
define HALF (ZN1 / 2
if (ZN1 + IDX - ZV1 * ZT / Mid , ZN2) x = 1
if (ZN1 +
          IDX -
	ZV1 *
          ZT) x = 2
while (ZV1 + LONGNAMEONE + LONGNAMETWO + LONGNAMETHREE + LONGNAMEFOUR + ZN1 - ZN2 * ZT + Q) x = 3
if (ZN1 + idx - 5 + 2%101 + ZT +  ZV1 + # note
      ZN2 -
ZT) x = 4
until (A + B - C * D + ZT) x = 5
if (ZN1 + ZN2 -) x = 6
if (A +  _
   B) x = 7
if ((f(ZN1) + g(IDX)) - (ZV1)) x = 8
if (f(g(ZN1))
      + h(IDX)) - (ZT)) x = 9
if (ZN1 +  	 IDX -  # note
      ZV1 *
ZT) x = 10
while (f(ZN1) +  ZN2 - 	
  (ZT)) x = 11
if (f(ZN2)) x = 12
if (ZN1 >= IDX & ZV1 ~= ZT | ZN2 == B & ZN1 <  C | ZN1 ^= D & ZN1 != ZT) x = 13
if (ZN1 && IDX || ZV1 > ZT) x = 14
if (ZN1 + LONGTEXT - IDX * LONGTEXT + ZT) x = 15
if (ZN1 + HALF) + IDX) x = 16
if (ZN1 + ZT _
   + IDX) x = 17
if (ZN1 + ZT + LONGTEXT + LONGTEXT + LONGTEXT + LONGTEXT + ZT - IDX) x = 18
if (ZN1 +  24 - 	 idx *   (ZT) + 	_
   ZT) x = 19
for (i = 1; ZN1 +   ; i = i + 1) x = 20
for (i = 1; ZN1 *  j > ZT; i = i + 1) x = 21
if x = 22
