# strings: texts held as character codes, each ended by EOS
include inc/ctl_chars.r

program strings
integer length, vowels
integer i, n
string greet 'Hello, Ratfor'
string empty ''
string word(20) "loop"
n = length(greet)
write(6, 10) n, (char(greet(i)), i = 1, n)
write(6, 20) length(empty), length(word)
write(6, 30) vowels(greet)
write(6, 40) (char(greet(i)), i = n, 1, -1)
10 format(i3, 1x, 20a1)
20 format(2i3)
30 format('vowels:', i3)
40 format(20a1)
end

# the number of characters before EOS
integer function length(s)
integer s(*), n
n = 0
while (s(n + 1) != EOS)
  n = n + 1
return(n)
end

# the vowels of a text, in either case
integer function vowels(s)
integer s(*), i, k, c
k = 0
for (i = 1; s(i) != EOS; i = i + 1) {
  c = s(i)
  if (c >= BIGA & c <= BIGZ)
    c = c - BIGA + LETA
  if (c == LETA | c == LETE)
    k = k + 1
  else if (c == LETI | c == LETO)
    k = k + 1
  else if (c == LETU)
    k = k + 1
}
return(k)
end
