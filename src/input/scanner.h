// Token scanner: raw tokens from characters. Blank runs shrink to one blank,
// comments vanish but for their line end, radix numbers become decimal and
// the relational and logical operators take their dotted Fortran form.
#pragma once

#include <cstdint>

#include "input/lexicon.h"
#include "input/reading.h"

namespace ratfor {

/// Reads one raw token into `buf` of size `n` (words and numbers hold at most
/// n - 2 characters, strings n - 1) and returns its kind; counts line ends.
inline int scan_token(Reading& cx, char* buf, int n);

/// scan_token without its fast path.
int scan_token_slow(Reading& cx, char* buf, int n);

/// The rest of scan_token once the first character `c` is in buf[0].
int scan_rest(Reading& cx, char* buf, int n, int c);

/// The rest of a word whose first character `c` is in buf[0].
int scan_word(Reading& cx, char* buf, int n, int c);

/// The rest of a run of blanks (or a line end after it) begun at buf[0].
int scan_blank(Reading& cx, char* buf);

/// Value of a character as a digit of a radix number, or 99 when it is none.
constexpr int radix_digit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

/// Completes the operator whose first character is at buf[0]; returns the
/// index of its last character (0 for a lone =).
int scan_relational(Reading& cx, char* buf);

namespace scan_detail {

enum : uint8_t { kRest, kSingle, kNewline, kSlow, kWord, kBlank };

// How a token that starts with a byte read from the buffer is scanned, by
// the byte's class.
constexpr uint8_t start_of(lexicon::Class k) {
  switch (k) {
    case lexicon::Class::kLetter: case lexicon::Class::kLetterControl: return kWord;
    case lexicon::Class::kDigit: case lexicon::Class::kDigitControl: case lexicon::Class::kQuote:
    case lexicon::Class::kComment: case lexicon::Class::kOperator:
      return kRest;
    case lexicon::Class::kBlank: return kBlank;
    case lexicon::Class::kLineEnd: return kNewline;
    case lexicon::Class::kTextMode: case lexicon::Class::kFileEnd: return kSlow;  // bytes that text mode changes
    case lexicon::Class::kSingle: break;
  }
  return kSingle;
}
struct StartClass {
  uint8_t table[256] = {};
  constexpr StartClass() {
    for (int c = 0; c < 256; ++c) table[c] = start_of(lexicon::class_of(static_cast<unsigned char>(c)));
    // The byte whose value is WORD's code scans as a token of its own of
    // kind WORD, which the definitions look up as a word: scan_rest
    // measures it as one.
    table[WORD] = kRest;
  }
};
inline constexpr StartClass kStart;

}  // namespace scan_detail

inline int scan_token(Reading& cx, char* buf, int n) {
  using namespace scan_detail;
  CharSource& src = cx.chars;
  InputStream& in = *src.stream;
  if (!src.reads_straight()) return scan_token_slow(cx, buf, n);
  const unsigned char* p = in.pos();
  if (p >= in.limit()) return scan_token_slow(cx, buf, n);
  unsigned char c = *p;
  uint8_t start = kStart.table[c];
  if (start == kSlow) return scan_token_slow(cx, buf, n);
  in.skip_to(p + 1);
  buf[0] = static_cast<char>(c);
  if (start == kWord) return scan_word(cx, buf, n, c);
  if (start == kBlank) return scan_blank(cx, buf);
  if (start == kRest) return scan_rest(cx, buf, n, static_cast<signed char>(c));
  buf[1] = 0;
  if (start == kNewline) {
    ++cx.include.line_number[cx.include.include_level];
    return NEWLINE;
  }
  return static_cast<signed char>(c);
}

}  // namespace ratfor
