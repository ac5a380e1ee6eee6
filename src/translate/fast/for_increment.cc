// For increments: the increment of a for is copied into its stored text
// the same way as a statement's rest, with no line to write and nothing
// read twice: line ends and comments are left out, a semicolon or a brace
// is stored like any token, and tokens that stand as they are go in one
// copy. It hands over at a defined name, at any token that could read
// differently through the chain, and at a token that would not fit in the
// text, for the token reader to read and report. Where a for's handler
// reads the first token of a clause and gives it back, the token is left
// unread instead when it would read the same again (next_token_reads_again).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "context.h"
#include "input/chars.h"
#include "input/text.h"
#include "input/token_reader.h"
#include "translate/fast/fast_path.h"
#include "translate/fast/tables.h"
#include "translate/fast/token_ends.h"

namespace ratfor {

namespace fast {
namespace {
// How a byte begins a token that an increment holds as it stands.
enum : uint8_t {
  kNotAsIs,      // the copy loop must look at it
  kOneBlank,     // a blank, one byte before a token
  kLowerWord,    // a word in lower case, to be looked up
  kNumber,       // digits
  kItself,       // , + - *
  kOpens,        // (
  kCloses,       // )
  kAssigns,      // = , a lone one
};

struct AsIsBytes {
  uint8_t table[256] = {};
  bool word[256] = {};  // bytes that go on a word in lower case
  constexpr AsIsBytes() {
    for (int c = 'a'; c <= 'z'; ++c) table[c] = kLowerWord;
    for (int c = '0'; c <= '9'; ++c) table[c] = kNumber;
    for (int c = 'a'; c <= 'z'; ++c) word[c] = true;
    for (int c = '0'; c <= '9'; ++c) word[c] = true;
    table[int{' '}] = kOneBlank;
    for (unsigned char c : {',', '+', '-', '*'}) table[c] = kItself;
    table[int{'('}] = kOpens;
    table[int{')'}] = kCloses;
    table[int{'='}] = kAssigns;
  }
};
constexpr AsIsBytes kAsIs;

// The end of the word in lower case at p, a letter, when it ends with a
// byte before `stop`, is shorter than the longest word and reads as it
// stands, read once or twice: it is no name, nor function or include; null
// otherwise.
inline const unsigned char* lower_word_as_is(const DefinitionTable& defs, const unsigned char* p,
                                             const unsigned char* stop) {
  const unsigned char* q = p + 1;
  while (q < stop && kAsIs.word[*q]) ++q;
  const std::size_t length = static_cast<std::size_t>(q - p);
  if (q >= stop || kWordFold.table[*q] || length >= kWordMax) return nullptr;
  const char* const word = reinterpret_cast<const char*>(p);
  if (defs.find_entry(word, length) || (length >= 7 && acted_on(word, static_cast<int>(length)))) return nullptr;
  return q;
}

// The end of the run of whole tokens from p on that the reading chain gives
// as their bytes stand (words in lower case that are no names, numbers, one
// blank before a token, , + - * ( ) and a lone =), each ending with a byte
// before `stop`; the depth moves with the parentheses, and a ')' at depth 0
// ends the run before it.
inline const unsigned char* as_is_end(const DefinitionTable& defs, const unsigned char* p, const unsigned char* stop,
                                      int* depth) {
  int d = *depth;
  const unsigned char* q;
  while (p < stop) {
    // Mostly one blank between tokens: taken with the token before it.
    if (*p == ' ' && stop - p > 1 && kAsIs.table[p[1]] > kOneBlank) ++p;
    switch (kAsIs.table[*p]) {
      case kLowerWord:
        q = lower_word_as_is(defs, p, stop);
        if (!q) goto done;
        p = q;
        continue;
      case kNumber:
        q = p + 1;
        while (q < stop && kDigits.table[*q]) ++q;
        if (q >= stop || *q == '%' || *q == kDigitByte || q - p >= kWordMax) goto done;
        p = q;
        continue;
      case kOneBlank:
        if (p + 1 >= stop || kAsIs.table[p[1]] == kNotAsIs || p[1] == ' ') goto done;
        ++p;
        continue;
      case kItself:
        ++p;
        continue;
      case kOpens:
        ++d;
        ++p;
        continue;
      case kCloses:
        if (d == 0) goto done;
        --d;
        ++p;
        continue;
      case kAssigns:
        if (p + 1 >= stop || p[1] == '=') goto done;
        ++p;
        continue;
      default:
        goto done;
    }
  }
done:
  *depth = d;
  return p;
}

}  // namespace
}  // namespace fast

using namespace fast;

PlainStop copy_plain_increment(Context& cx, int* depth, char* text, int* end, int size) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return PlainStop::kHandOver;
  InputStream& in = *stream;
  const DefinitionTable& defs = cx.defs;
  int64_t& line_number = cx.include.line_number[cx.include.include_level];
  const unsigned char* p = in.pos();
  const unsigned char* const e = in.limit();
  int d = *depth;
  int n = *end;
  PlainStop stop = PlainStop::kHandOver;
  char scratch[kTokenSize];  // a word in lower case, or a radix number in decimal
  while (p < e) {
    {
      // Tokens that stand as they are, in one copy.
      const unsigned char* const room_end = e - p > size - 1 - n ? p + (size - 1 - n) : e;
      const unsigned char* s = as_is_end(defs, p, room_end, &d);
      if (s != p) {
        std::memcpy(text + n, p, static_cast<std::size_t>(s - p));
        n += static_cast<int>(s - p);
        p = s;
        if (p >= e) break;
      }
    }
    const char* token = reinterpret_cast<const char*>(p);  // most tokens stand as they are
    int length = 1;
    const unsigned char* q = p + 1;
    int step = 0;  // what the token does to the depth
    switch (kFirst[*p]) {
      case First::kLetter: {
        // Folded straight into the text when it has room for any word.
        const bool in_place = n + kWordMax < size;
        char* dst = in_place ? text + n : scratch;
        const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
        length = fold_word(p, max, dst, kLower.table, kWordFold.table);
        if (!length) goto done;  // it may go on past the buffer or its length
        if (defs.find_entry(token, static_cast<std::size_t>(length))) goto done;
        if (length >= 7 && acted_on(dst, length)) goto done;
        q = p + length;
        if (in_place) {
          n += length;
          p = q;
          continue;
        }
        token = scratch;
        break;
      }
      case First::kDigit:
        q = run_end(p, e, kDigits.table, kWordMax);
        if (!q || *q == kDigitByte) goto done;
        if (*q == '%') {
          int16_t value;
          q = radix_number(p, q, e, &value);
          if (!q) goto done;
          length = int_to_text(value, scratch, kTokenSize) + 1;
          token = scratch;
        } else {
          length = static_cast<int>(q - p);
        }
        break;
      case First::kBlank: {
        bool ends_line;
        q = blank_token_end(p, e, kEndsBlank.table, &ends_line);
        if (!q) goto done;
        if (ends_line) {
          p = q + 1;
          ++line_number;
          continue;
        }
        token = " ";
        break;
      }
      case First::kLineEnd:
        ++p;
        ++line_number;
        continue;
      case First::kComment:
        q = comment_end(p, e);
        if (!q) goto done;
        p = q + 1;
        ++line_number;
        continue;
      case First::kQuote:
        q = string_end(p, e);
        if (!q) goto done;
        length = static_cast<int>(q - p);
        break;
      case First::kOperator: {
        int source_length;
        const OperatorText* op = operator_at(p, e, &source_length);
        if (!op) goto done;
        token = op->text;
        length = op->width;
        q = p + source_length;
        break;
      }
      case First::kOpen:
        step = 1;
        break;
      case First::kClose:
        if (d == 0) {  // closes the clause
          ++p;
          stop = PlainStop::kClosed;
          goto done;
        }
        step = -1;
        break;
      case First::kSingle:
      case First::kContinues:
      case First::kSemicolon:
      case First::kBrace:
        break;
      default:
        goto done;
    }
    if (n + length >= size) goto done;  // the token reader reads it and says so
    if (length == 1)
      text[n] = *token;
    else
      std::memcpy(text + n, token, static_cast<std::size_t>(length));
    n += length;
    d += step;
    p = q;
  }
done:
  text[n] = 0;
  in.skip_to(p);
  *depth = d;
  *end = n;
  return stop;
}

bool take_semicolon(Context& cx) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return false;
  InputStream& in = *stream;
  const unsigned char* p = in.pos();
  if (p >= in.limit() || *p != ';') return false;
  in.skip_to(p + 1);
  return true;
}

bool next_token_reads_again(Context& cx) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return false;
  InputStream& in = *stream;
  in.skip_while(kBlankChars.table);
  const unsigned char* const p = in.pos();
  const unsigned char* const e = in.limit();
  // Mostly a word in lower case, which read twice is one name to look up;
  // any other token, and such a word that is a name, reads_again_alike asks.
  if (p < e && kAsIs.table[*p] == kLowerWord && lower_word_as_is(cx.defs, p, e)) return true;
  return reads_again_alike(cx.defs, p, e);
}

}  // namespace ratfor
