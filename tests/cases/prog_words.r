# words: count the words of a text and find the longest
define EOS 0
define BLANK 32
define COMMA 44

program words
integer count, longest, len, i, c
string text 'the quick, brown fox  jumps over the lazy dog'
count = 0
longest = 0
len = 0
i = 0
repeat {
  i = i + 1
  c = text(i)
  if (c == BLANK | c == COMMA | c == EOS) {
    if (len > 0) {
      count = count + 1
      if (len > longest)
        longest = len
    }
    len = 0
    next
  }
  len = len + 1
} until (c == EOS)
write(6, 10) count, longest
10 format('words:', i3, '  longest:', i3)
end
