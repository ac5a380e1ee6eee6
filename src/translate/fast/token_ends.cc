// Whether a token reads again alike: after a token that continues a
// statement the token reader reads the next token, gives it back and reads
// it again; the fast path copies the continuation token only where that
// second reading gives the same token.
#include "translate/fast/token_ends.h"

#include "input/definitions.h"

namespace ratfor::fast {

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
