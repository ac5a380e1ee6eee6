// Whether a token reads again alike: after a token that continues a
// statement the token reader reads the next token, gives it back and reads
// it again; the fast path copies the continuation token only where that
// second reading gives the same token. And where a comment ends, which
// most copies of hard text ask, out of line.
#include "translate/fast/token_ends.h"

#include "input/definitions.h"
#include "translate/fast/vector16.h"

namespace ratfor::fast {

// Sixteen bytes at a time while sixteen are left: most comments run on
// for dozens.
const unsigned char* comment_end(const unsigned char* p, const unsigned char* e) {
  if constexpr (kSpans) {
    for (; e - p >= NativeBytes::kBytes; p += NativeBytes::kBytes) {
      const NativeBytes v = NativeBytes::load(p);
      const uint32_t stops = ((v == NativeBytes::splat('\n')) | (v == NativeBytes::splat('\r')) |
                              (v == NativeBytes::splat(static_cast<char>(kCtrlZ))) |
                              (v == NativeBytes::splat(static_cast<char>(kEndByte))))
                                 .bits();
      if (stops) {
        const unsigned char* q = p + __builtin_ctz(stops);
        return *q == '\n' ? q : nullptr;
      }
    }
  }
  for (; p < e; ++p)
    if (kCommentStops.table[*p]) return *p == '\n' ? p : nullptr;
  return nullptr;
}

bool reads_again_alike(const DefinitionTable& defs, const unsigned char* p, const unsigned char* e) {
  if (p >= e) return false;
  const unsigned char* q;
  char folded[kTokenSize];
  switch (kFirst[*p]) {
    case First::kBlank:
      q = blank_run_end(p, e);
      return q && kEndsBlank.table[*q];
    case First::kLetter: {
      // As word_as_read with the word read twice says, in one pass: neither
      // the word nor its lower-case form is a name (which for a word in
      // lower case is one question asked twice), and it is not function or
      // include.
      const int n = fold_word(p, e - p > kWordMax ? kWordMax : e - p, folded, kLower.table, kWordFold.table);
      const std::size_t length = static_cast<std::size_t>(n);
      return n && !defs.find_entry(reinterpret_cast<const char*>(p), length) && !defs.find_entry(folded, length) &&
             !acted_on(folded, n);
    }
    case First::kDigit: {
      q = run_end(p, e, kDigits.table, kWordMax);
      if (!q || *q == kDigitByte) return false;
      if (*q != '%') return true;
      // A radix number reads again as its decimal text, which reads as
      // itself unless it is negative or runs on into what follows it.
      int16_t value;
      const unsigned char* r = radix_number(p, q, e, &value);
      return r && value >= 0 && char_class(*r) != DIGIT && *r != '%';
    }
    case First::kQuote:
      return string_end(p, e) != nullptr;
    case First::kOperator:  // a dotted form reads again as a period and a word; a lone = as itself
      return *p == '=' && p + 1 < e && p[1] != '=';
    case First::kSingle:
    case First::kContinues:
    case First::kOpen:
    case First::kClose:
      return true;
    default:  // a line end among them
      return false;
  }
}

}  // namespace ratfor::fast
