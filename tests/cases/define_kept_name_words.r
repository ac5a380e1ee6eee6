# renderings of texts whose words are names already: a new text for such a
# word, and its lower-case form entered, between uses
define(ZN, 5)
define(T, (ZN+1))
define(U, ZN*Q)
x = T + U
define(zn, 7)
x = T + U
x = 1 +
  T
define(ZN, 6)
x = T + U
define(q, 8)
x = T + U
x = 1 +
  U
