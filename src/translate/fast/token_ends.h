// Where a token ends in the input buffer, read as the reading chain reads
// it: a run of blanks, a string, a comment, a number (a radix number's
// value too), an operator. Each says "null" where the token may read
// otherwise through the chain (it runs to the end of the buffer or past
// the longest token, or holds a byte that text mode changes), and the copy
// then hands over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "input/chars.h"
#include "input/definitions.h"
#include "input/token_reader.h"
#include "translate/fast/tables.h"

namespace ratfor::fast {

// The end of the run of `table` bytes that follows p[0], when the run ends
// within the buffer and below `max` bytes; null otherwise.
inline const unsigned char* run_end(const unsigned char* p, const unsigned char* e, const bool (&table)[256],
                                    int max) {
  const unsigned char* stop = e - p > max ? p + max : e;
  const unsigned char* q = p + 1;
  while (q < stop && table[*q]) ++q;
  return q < stop ? q : nullptr;
}

// run_end for a run of blanks and tabs: its blanks eight at a time.
inline const unsigned char* blank_run_end(const unsigned char* p, const unsigned char* e) {
  const unsigned char* stop = e - p > kTokenSize ? p + kTokenSize : e;
  const unsigned char* q = skip_blank_blocks(p + 1, stop);
  while (q < stop && kBlankChars.table[*q]) ++q;
  return q < stop ? q : nullptr;
}



// The end of the string that begins at p, closed on its line within the
// length of a token and holding none of kStringStops; null otherwise.
inline const unsigned char* string_end(const unsigned char* p, const unsigned char* e) {
  const unsigned char* stop = e - p > kStringMax ? p + kStringMax : e;
  unsigned char quote = *p;
  for (const unsigned char* q = p + 1; q < stop; ++q) {
    if (*q == quote) return q + 1;
    if (kStringStops.table[*q]) return nullptr;
  }
  return nullptr;
}

// The line end that ends the comment at p, when the comment ends in the
// buffer and holds none of the bytes that text mode changes; null otherwise.
inline const unsigned char* comment_end(const unsigned char* p, const unsigned char* e) {
  return comment_line_end(p + 1, e);
}

// The end of the blank token at p, a run of blanks and tabs: the byte after
// it, or, when blanks before a line end or a comment make it part of the
// line end token, that line end, with *ends_line set; null when the chain
// must read it. `ends_blank` is kEndsBlank's table or a copy of it.
[[gnu::always_inline]] inline const unsigned char* blank_token_end(const unsigned char* p, const unsigned char* e,
                                                            const bool* ends_blank, bool* ends_line) {
  *ends_line = false;
  if (p + 1 < e && ends_blank[p[1]]) return p + 1;  // the common case: one blank
  const unsigned char* q = blank_run_end(p, e);
  if (!q) return nullptr;
  if (ends_blank[*q]) return q;
  if (*q != '\n' && *q != '#') return nullptr;  // maybe a line end: a CR, or a file's end
  *ends_line = true;
  return *q == '#' ? comment_end(q, e) : q;
}

// The digits after the '%' at q of a number of value `radix` (its 16 bits),
// read as the scanner reads them: when `radix` is 2 to 36 and the digits end
// in the buffer at a byte that reads as itself, their 16-bit value goes to
// *value and the result is the byte after them; null otherwise.
inline const unsigned char* radix_digits(const unsigned char* q, const unsigned char* e, uint32_t radix,
                                         int16_t* value) {
  if (radix - 2 > 34) return nullptr;
  uint32_t result = 0;  // wraps as the 16 bits do below them
  const unsigned char* r = q + 1;
  for (; r < e; ++r) {
    const uint32_t v = kRadixDigits.table[*r];
    if (v >= radix) break;
    result = result * radix + v;
  }
  if (r >= e || kRadixDigits.table[*r] == kChangesInText) return nullptr;
  *value = static_cast<int16_t>(result & 0xffffu);
  return r;
}

// The 16-bit value of the decimal digits from p up to q.
inline uint32_t decimal_value(const unsigned char* p, const unsigned char* q) {
  uint32_t value = 0;
  for (; p < q; ++p) value = value * 10 + (*p - '0');
  return value & 0xffffu;
}

// radix_digits for a number at p whose decimal digits end at the '%' at q.
inline const unsigned char* radix_number(const unsigned char* p, const unsigned char* q, const unsigned char* e,
                                         int16_t* value) {
  return radix_digits(q, e, decimal_value(p, q), value);
}

// The operator at p, one of the lexicon's, and its length in the source, or
// null when the byte after it is not in the buffer or it doubles (&&, ||).
inline const OperatorText* operator_at(const unsigned char* p, const unsigned char* e, int* source_length) {
  if (p + 1 >= e) return nullptr;
  const unsigned char c = p[0];
  if (kDoubles.table[c] && p[1] == c) return nullptr;
  const bool equals = p[1] == '=';
  *source_length = equals ? 2 : 1;
  return &kOperatorTexts.op[c][equals];
}

// Whether the token at p, read after a token that continues a statement,
// given back and read again, reads the same both times and is no line end.
bool reads_again_alike(const DefinitionTable& defs, const unsigned char* p, const unsigned char* e);

}  // namespace ratfor::fast
