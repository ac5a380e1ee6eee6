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
#include <string_view>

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
    for (int c = 0; c < 256; ++c) {
      if (kFirst[c] == First::kContinues) table[c] = kItself;  // the lexicon's , + - *
      if (kFirst[c] == First::kOpen) table[c] = kOpens;
      if (kFirst[c] == First::kClose) table[c] = kCloses;
      // The operator whose text, alone, is itself: the assignment's =.
      const char self[1] = {static_cast<char>(c)};
      if (kFirst[c] == First::kOperator &&
          lexicon::operator_text(static_cast<unsigned char>(c), false) == std::string_view(self, 1))
        table[c] = kAssigns;
    }
  }
};
constexpr AsIsBytes kAsIs;
static_assert(kAsIs.table[int{'='}] == kAssigns && kAsIs.table[int{','}] == kItself && kAsIs.table[int{'('}] == kOpens,
              "the lexicon gives the increment's bytes that stand as they are");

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
  if (defs.find_entry(word, length) || word_acted_on(word, static_cast<int>(length))) return nullptr;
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

namespace fast {
namespace {

// The increment's copy as it goes.
struct Increment {
  const unsigned char* p;  // the next byte
  const unsigned char* e;  // the end of the buffer
  char* text;              // the stored text
  int n;                   // its length so far
  int size;                // its room, the terminator's byte included
  int d;                   // the parenthesis count
  int64_t* line_number;
  PlainStop stop = PlainStop::kHandOver;
};

// What a token's step did.
enum class Taken : uint8_t {
  kNext,   // taken: stored in place, or a line end or comment left out
  kStore,  // to store: `token`, `length`, `end` and `step` say what
  kStop,   // the copy ends here (handed over, or closed with c.stop)
};

// A token to store: its text (`length` bytes of `token`, which may be the
// source's bytes or `scratch`), the source byte after it, and what it does
// to the depth.
struct Stored {
  const char* token;
  int length = 1;
  const unsigned char* end;
  int step = 0;
};

[[gnu::always_inline]] inline Taken increment_step(const DefinitionTable& defs, Increment& c, char* scratch,
                                                   Stored* t) {
  const unsigned char* const p = c.p;
  const unsigned char* const e = c.e;
  t->token = reinterpret_cast<const char*>(p);  // most tokens stand as they are
  t->end = p + 1;
  switch (kFirst[*p]) {
    case First::kLetter: {
      // Folded straight into the text when it has room for any word.
      const bool in_place = c.n + kWordMax < c.size;
      char* dst = in_place ? c.text + c.n : scratch;
      const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
      const int length = fold_word(p, max, dst, kLower.table, kWordFold.table);
      if (!length) return Taken::kStop;  // it may go on past the buffer or its length
      if (defs.find_entry(t->token, static_cast<std::size_t>(length))) return Taken::kStop;
      if (word_acted_on(dst, length)) return Taken::kStop;
      if (in_place) {
        c.n += length;
        c.p = p + length;
        return Taken::kNext;
      }
      t->token = scratch;
      t->length = length;
      t->end = p + length;
      return Taken::kStore;
    }
    case First::kDigit: {
      const unsigned char* q = run_end(p, e, kDigits.table, kWordMax);
      if (!q || *q == kDigitByte) return Taken::kStop;
      if (*q == '%') {
        int16_t value;
        q = radix_number(p, q, e, &value);
        if (!q) return Taken::kStop;
        t->length = int_to_text(value, scratch, kTokenSize) + 1;
        t->token = scratch;
      } else {
        t->length = static_cast<int>(q - p);
      }
      t->end = q;
      return Taken::kStore;
    }
    case First::kBlank: {
      bool ends_line;
      const unsigned char* q = blank_token_end(p, e, kEndsBlank.table, &ends_line);
      if (!q) return Taken::kStop;
      if (ends_line) {
        c.p = q + 1;
        ++*c.line_number;
        return Taken::kNext;
      }
      t->token = " ";
      t->end = q;
      return Taken::kStore;
    }
    case First::kLineEnd:
      ++c.p;
      ++*c.line_number;
      return Taken::kNext;
    case First::kComment: {
      const unsigned char* q = comment_end(p, e);
      if (!q) return Taken::kStop;
      c.p = q + 1;
      ++*c.line_number;
      return Taken::kNext;
    }
    case First::kQuote: {
      const unsigned char* q = string_end(p, e);
      if (!q) return Taken::kStop;
      t->length = static_cast<int>(q - p);
      t->end = q;
      return Taken::kStore;
    }
    case First::kOperator: {
      int source_length;
      const OperatorText* op = operator_at(p, e, &source_length);
      if (!op) return Taken::kStop;
      t->token = op->text;
      t->length = op->width;
      t->end = p + source_length;
      return Taken::kStore;
    }
    case First::kOpen:
      t->step = 1;
      return Taken::kStore;
    case First::kClose:
      if (c.d == 0) {  // closes the clause
        ++c.p;
        c.stop = PlainStop::kClosed;
        return Taken::kStop;
      }
      t->step = -1;
      return Taken::kStore;
    case First::kSingle:
    case First::kContinues:
    case First::kSemicolon:
    case First::kBrace:
      return Taken::kStore;
    default:
      return Taken::kStop;
  }
}

}  // namespace
}  // namespace fast

PlainStop copy_plain_increment(Context& cx, int* depth, char* text, int* end, int size) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return PlainStop::kHandOver;
  InputStream& in = *stream;
  const DefinitionTable& defs = cx.defs;
  Increment c{in.pos(), in.limit(), text, *end, size, *depth, &cx.include.line_number[cx.include.include_level]};
  char scratch[kTokenSize];  // a word in lower case, or a radix number in decimal
  while (c.p < c.e) {
    // Tokens that stand as they are, in one copy.
    const unsigned char* const room_end = c.e - c.p > size - 1 - c.n ? c.p + (size - 1 - c.n) : c.e;
    const unsigned char* s = as_is_end(defs, c.p, room_end, &c.d);
    if (s != c.p) {
      copy_short(text + c.n, reinterpret_cast<const char*>(c.p), static_cast<std::size_t>(s - c.p));
      c.n += static_cast<int>(s - c.p);
      c.p = s;
      if (c.p >= c.e) break;
    }
    Stored t;
    const Taken taken = increment_step(defs, c, scratch, &t);
    if (taken == Taken::kNext) continue;
    if (taken == Taken::kStop) break;
    if (c.n + t.length >= size) break;  // the token reader reads it and says so
    if (t.length == 1)
      text[c.n] = *t.token;
    else
      std::memcpy(text + c.n, t.token, static_cast<std::size_t>(t.length));
    c.n += t.length;
    c.d += t.step;
    c.p = t.end;
  }
  text[c.n] = 0;
  in.skip_to(c.p);
  *depth = c.d;
  *end = c.n;
  return c.stop;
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
