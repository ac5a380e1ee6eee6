// The statement copiers' fast path (see plain_fast.h for what it skips and
// when it hands over). Each token is classified by its first byte and copied
// from the input buffer as the reading chain would have rendered it: words in
// lower case, a run of blanks and tabs as one blank, operators in their dotted
// form; the buffer position moves past it only once it is copied. Where a
// run of simple tokens begins (lower-case words, numbers, single blanks and
// ( ) , + - * / =, in a condition the operators too, written dotted), no
// token is to be read twice and its first three bytes leave one possible,
// sixteen bytes are classified at once and the run is copied whole, only
// its words looked up (simple_span, condition_span in a condition); the
// dispatch a token, which mispredicts about once a token, takes the rest.
// Without SSE2 the dispatch takes everything. A for's increment, kept as
// text, takes its tokens that stand as they are in one copy before its own
// dispatch a token (as_is_end).
#include "translate/plain_fast.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "context.h"
#include "input/token_reader.h"
#include "input/text.h"
#include "input/lexicon.h"
#include "translate/kinds.h"

namespace ratfor {

namespace {

// How a token that begins with a byte is copied.
enum : uint8_t {
  kHandOver,   // the token reader must read it
  kLetter,     // a word
  kDigit,      // a number
  kBlank,      // a run of blanks and tabs
  kQuote,      // a quoted string
  kOperator,   // > < ~ ! ^ = & |
  kSingle,     // a character that is a token of its own
  kContinues,  // , + - *: a token of its own after which a statement goes on
  kOpen,       // ( : goes on too, and counts
  kClose,      // )
  kLineEnd,    // a line end
  kComment,    // '#': a comment, which reads as its line end
  kSemicolon,  // ';'
  kBrace,      // '{' or '}'
};

struct FirstByte {
  uint8_t table[256] = {};
  constexpr FirstByte() {
    for (int c = 0; c < 256; ++c) table[c] = c < 32 ? kHandOver : kSingle;  // control bytes, 1 and 2 among them
    for (int c = 'a'; c <= 'z'; ++c) table[c] = table[c - 'a' + 'A'] = kLetter;
    for (int c = '0'; c <= '9'; ++c) table[c] = kDigit;
    table[int{' '}] = table[int{'\t'}] = kBlank;
    table[int{'\''}] = table[int{'"'}] = kQuote;
    for (unsigned char c : {'>', '<', '~', '!', '^', '=', '&', '|'}) table[c] = kOperator;
    for (unsigned char c : {',', '+', '-', '*'}) table[c] = kContinues;
    table[int{'('}] = kOpen;
    table[int{')'}] = kClose;
    table[int{'_'}] = kHandOver;
    table[int{'#'}] = kComment;
    table[int{';'}] = kSemicolon;
    table[int{'{'}] = table[int{'}'}] = kBrace;
    table[kEndByte] = kHandOver;  // reads as the end of the file
    table[int{'\n'}] = kLineEnd;
  }
};
constexpr FirstByte kFirst;

// Bytes that a quoted string copied here may not hold: those that end it
// early, join a line or change in text mode, and NUL, which ends its text.
struct StringStops {
  bool table[256] = {};
  constexpr StringStops() {
    for (unsigned char c : {'\n', '_', '\0', '\r'}) table[c] = true;
    table[kCtrlZ] = table[kEndByte] = true;
  }
};
constexpr StringStops kStringStops;

// The control byte that classes as a digit: a number goes on over it.
constexpr unsigned char kDigitByte = 2;

constexpr int kWordMax = kTokenSize - 2;    // a word or a number stops at 130 characters
constexpr int kStringMax = kTokenSize - 1;  // a string holds 131, both quotes included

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

// Bytes after a blank that end its token, a blank before a line end or a
// comment aside: all but blanks, tabs, '#' and the line ends.
struct EndsBlank {
  bool table[256] = {};
  constexpr EndsBlank() {
    for (int c = 0; c < 256; ++c) table[c] = !kBlankChars.table[c];
    for (unsigned char c : {'#', '\n', '\r'}) table[c] = false;
  }
};
constexpr EndsBlank kEndsBlank;


// Digits 0-9.
struct Digits {
  bool table[256] = {};
  constexpr Digits() {
    for (int c = '0'; c <= '9'; ++c) table[c] = true;
  }
};
constexpr Digits kDigits;

// The byte tables of the copy loop side by side, so that one base address
// serves them all.
struct CopyTables {
  uint8_t first[256] = {};
  unsigned char lower[256] = {};
  unsigned char word_fold[256] = {};
  bool ends_blank[256] = {};
  bool digit[256] = {};
  constexpr CopyTables() {
    for (int c = 0; c < 256; ++c) {
      first[c] = kFirst.table[c];
      lower[c] = kLower.table[c];
      word_fold[c] = kWordFold.table[c];
      ends_blank[c] = kEndsBlank.table[c];
      digit[c] = kDigits.table[c];
    }
  }
};
constexpr CopyTables kCopy;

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

// Whether the token at p, read after a token that continues a statement,
// given back and read again, reads the same both times and is no line end.
bool reads_again_alike(const DefinitionTable& defs, const unsigned char* p, const unsigned char* e) {
  if (p >= e) return false;
  const unsigned char* q;
  char folded[kTokenSize];
  switch (kFirst.table[*p]) {
    case kBlank:
      q = blank_run_end(p, e);
      return q && *q != '\n' && *q != '#' && *q != '\r';
    case kLetter: {
      // As word_as_read with the word read twice says, in one pass: neither
      // the word nor its lower-case form is a name (which for a word in
      // lower case is one question asked twice), and it is not function or
      // include.
      const int n = fold_word(p, e - p > kWordMax ? kWordMax : e - p, folded, kLower.table, kWordFold.table);
      const std::size_t length = static_cast<std::size_t>(n);
      return n && !defs.find_entry(reinterpret_cast<const char*>(p), length) && !defs.find_entry(folded, length) &&
             !acted_on(folded, n);
    }
    case kDigit:
      q = run_end(p, e, kDigits.table, kWordMax);
      return q && *q != '%' && *q != kDigitByte;
    case kQuote:
      return string_end(p, e) != nullptr;
    case kOperator:  // a dotted form reads again as a period and a word; a lone = as itself
      return *p == '=' && p + 1 < e && p[1] != '=';
    case kSingle:
    case kContinues:
    case kOpen:
    case kClose:
      return true;
    default:  // a line end among them
      return false;
  }
}

// reads_again_alike for the first token of the replacement text of `def`
// put in front of the bytes from q on.
inline bool text_reads_again_alike(const DefinitionTable& defs, const DefinitionEntry& def, const unsigned char* q,
                                   const unsigned char* e) {
  const unsigned char* text = reinterpret_cast<const unsigned char*>(def.text);
  std::size_t n = def.text_length;
  // Mostly the token ends inside the text, and the bytes after it do not matter.
  if (reads_again_alike(defs, text, text + n)) return true;
  // A token that runs on into the source beyond the bytes joined here is
  // taken to read differently.
  constexpr std::size_t kTail = 16;
  unsigned char joined[kDefinitionSize + kTail];
  std::size_t tail = static_cast<std::size_t>(e - q) < kTail ? static_cast<std::size_t>(e - q) : kTail;
  std::memcpy(joined, text, n);
  std::memcpy(joined + n, q, tail);
  return reads_again_alike(defs, joined, joined + n + tail);
}

// Where a copy from a replacement text met a defined word of the text.
struct NestedWord {
  const DefinitionEntry* entry = nullptr;  // null when none was met
  const unsigned char* start = nullptr;
  bool read_twice = false;  // its first token is given back and read again
};

// Copies plain tokens from [*at, e) and moves *at past them, of a condition
// or of a statement's rest as `condition` says. In the buffer (`scratch`
// false, `text_end` and `nested` unused) a defined word is replaced in place
// by copy_text; in a scratch copy of a replacement text, whose text part
// ends at `text_end`, a
// defined word of the text part stops the copy after it and is returned in
// `nested`, and the copy stops at the first token that begins past the text
// (the buffer reads on from there), or hands that token over when it comes
// after a token that continues the statement.
template <bool condition, bool scratch>
PlainStop copy_run(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                   const unsigned char* text_end, NestedWord* nested, RunOn* run = nullptr);

// copy_run for the mode given at run time.
template <bool scratch>
PlainStop copy_run_in(Context& cx, const unsigned char** at, const unsigned char* e, int* depth, bool condition,
                      const unsigned char* text_end, NestedWord* nested, RunOn* run = nullptr) {
  return condition ? copy_run<true, scratch>(cx, at, e, depth, text_end, nested)
                   : copy_run<false, scratch>(cx, at, e, depth, text_end, nested, run);
}

// What copy_text read of a text, for a rendering kept of it.
struct TextRead {
  static constexpr int kMaxNested = 8;
  int expansions = 0;  // the texts read, nested ones among them
  const DefinitionEntry* nested[kMaxNested];  // the nested texts read, the first kMaxNested of them
  unsigned char last = 0;  // the last byte of the text read last, 0 when that is empty
};

// Reads the replacement text of a defined word that ends at q in place, as
// if it had been pushed back: its tokens are copied from a scratch copy of
// the text followed by the next bytes of the buffer, so that a token that
// begins in the text and ends in the source reads as one. A defined word of
// the text is replaced in the scratch copy in the same way, its text put in
// front of the rest. Whatever of the text is left when the copy stops is
// pushed back after all, on top of the byte that ended the word, as the
// reading chain leaves them (which decides when the push-back stack
// overflows). Moves *at to where reading goes on in the buffer; the copy
// goes on in the buffer when the result is kHandOver and nothing was pushed
// back. The byte at q is no CR, 26 or 255. What it read goes to *read.
PlainStop copy_text(Context& cx, const DefinitionEntry& def, const unsigned char* q, const unsigned char* e,
                    const unsigned char** at, int* depth, bool condition, bool* pushed, TextRead* read) {
  // Enough of the buffer for the tokens that run on from a text into the
  // source mostly; one that runs further is handed over.
  constexpr std::size_t kTail = 32;
  CharSource& src = cx.chars;
  src.push_back_taken(q);  // the word and the byte that ended it are read, and that byte is pushed back
  count_expansion(cx);
  read->expansions = 1;
  std::size_t text_length = def.text_length;
  // The text part stays within what the push-back stack holds over the byte
  // that ended the word; the bytes of the buffer follow it.
  unsigned char scratch[CharSource::kPushbackSize + kTail];
  std::memcpy(scratch, def.text, text_length);
  std::size_t tail = kTail;
  if (static_cast<std::size_t>(e - q) >= kTail) {
    std::memcpy(scratch + text_length, q, kTail);
  } else {
    tail = static_cast<std::size_t>(e - q);
    std::memcpy(scratch + text_length, q, tail);
  }
  std::size_t length = text_length + tail;
  const unsigned char* sp = scratch;
  PlainStop stop;
  for (;;) {
    NestedWord nested;
    stop = copy_run_in<true>(cx, &sp, scratch + length, depth, condition, scratch + text_length, &nested);
    if (!nested.entry) break;
    // The chain would push the word's text back over the rest of this one.
    const unsigned char* rest = sp;  // the byte that ended the word, and on
    std::size_t rest_length = static_cast<std::size_t>(scratch + text_length - rest);
    std::size_t inner = nested.entry->text_length;
    // A token read twice may be pushed back with bytes of the source.
    std::size_t room = nested.read_twice ? kTokenSize : 0;
    if (1 + rest_length + inner + room > static_cast<std::size_t>(CharSource::kPushbackSize)) {
      sp = nested.start;  // the stack would overflow: the chain reads the word and says so
      stop = PlainStop::kHandOver;
      break;
    }
    count_expansion(cx);
    if (read->expansions <= TextRead::kMaxNested) read->nested[read->expansions - 1] = nested.entry;
    ++read->expansions;
    std::size_t kept = static_cast<std::size_t>(scratch + length - rest);
    std::memmove(scratch + inner, rest, kept);
    std::memcpy(scratch, nested.entry->text, inner);
    text_length = inner + rest_length;
    length = inner + kept;
    sp = scratch;
  }
  std::size_t used = static_cast<std::size_t>(sp - scratch);
  read->last = text_length ? scratch[text_length - 1] : 0;
  if (used >= text_length) {
    src.stream->skip_to(q);  // the byte that ended the word, pushed back, is read from the buffer
    *at = q + (used - text_length);
    *pushed = false;
  } else {
    char left[CharSource::kPushbackSize];
    std::size_t n = text_length - used;
    std::memcpy(left, sp, n);
    left[n] = 0;
    src.push_back_string(left);
    *at = q + 1;
    *pushed = true;
  }
  return stop;
}

// What the byte after a name must be for a kept rendering of its text to
// hold there: anything (the text's last token ends at any byte that ends a
// name), no '%' (a number would go on into a radix number), or a byte that
// ends a blank (which would run on into blanks or a line end).
enum : uint8_t { kFollowsAny, kFollowsNoPercent, kFollowsEndsBlank };

inline bool kept_holds_before(uint8_t follows, unsigned char c) {
  return follows == kFollowsAny || (follows == kFollowsNoPercent ? c != '%' : kEndsBlank.table[c]);
}

// Watches each word of `text` as the copy reads it, and its lower-case form,
// which a word read twice is looked up in too: a word begins a run of word
// bytes, or follows the digits of a number or a '.' or '$' in it.
void watch_words(DefinitionTable& defs, const char* text, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (char_class(c) != LETTER || c < 'A') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool upper = c <= 'Z';
    while (j < n && kWordChars.table[static_cast<unsigned char>(text[j])]) {
      upper |= text[j] >= 'A' && text[j] <= 'Z';
      ++j;
    }
    defs.watch(text + i, j - i);
    if (upper) {
      char folded[kDefinitionSize];
      for (std::size_t k = i; k < j; ++k) folded[k - i] = static_cast<char>(kLower.table[static_cast<unsigned char>(text[k])]);
      defs.watch(folded, j - i);
    }
    i = j;
  }
}

// Whether the first token that the text of `def` reads as, the texts of
// the names it begins with put in front of the rest, reads again alike
// when it is given back, as reads_again_alike says, where the byte after
// the text ends it as a right parenthesis would (which a kept rendering's
// `follows` sees to).
bool first_token_reads_again(const DefinitionTable& defs, const DefinitionEntry& def) {
  unsigned char text[2 * kDefinitionSize + 1];
  std::size_t n = def.text_length;
  std::memcpy(text, def.text, n);
  for (int round = 0;; ++round) {
    if (n == 0 || round > TextRead::kMaxNested) return false;
    if (kFirst.table[text[0]] != kLetter) break;
    std::size_t w = 1;
    while (w < n && kWordChars.table[text[w]]) ++w;
    const DefinitionEntry* inner = defs.find_entry(reinterpret_cast<const char*>(text), w);
    if (!inner) break;
    if (inner->text[0] == DEFINE_MARK || inner->text_length + (n - w) + 1 > sizeof text) return false;
    std::memmove(text + inner->text_length, text + w, n - w);
    std::memcpy(text, inner->text, inner->text_length);
    n = inner->text_length + (n - w);
  }
  text[n] = ')';
  return reads_again_alike(defs, text, text + n + 1);
}

// Keeps the rendering of the text of `def` that copy_text has just copied
// whole onto the line from column `col0`, the copy going on in the buffer
// at the byte that ended the name: the characters written, when they hold
// no string and the line was not continued on the way, with what they do to
// the parenthesis count, the texts they took and what the text's last byte
// asks of the byte after the name. The words of the texts read are watched,
// so that a definition of any of them, or a new text for one, ends it.
void keep_rendering(Context& cx, DefinitionEntry& def, const TextRead& read, int col0, bool condition) {
  static_assert(Output::kContinuationMark != ' ', "a continued line is told by its mark");
  Output& out = cx.out;
  if (out.output_line[Output::kContinuationColumn] != ' ') return;  // maybe continued
  const int n = out.output_column - col0;
  if (n < 0 || n > TextRendering::kSize || read.expansions > TextRead::kMaxNested + 1) return;
  const unsigned char last = read.last;
  uint8_t follows;
  if (char_class(last) == LETTER && last >= 'A') {
    follows = kFollowsAny;  // a word, which ends at the byte that ended the name
  } else if (last == ')') {
    follows = kFollowsAny;
  } else if (last >= '0' && last <= '9') {
    follows = kFollowsNoPercent;
  } else if (last == ' ' || last == '\t') {
    follows = kFollowsEndsBlank;
  } else {
    return;
  }
  const char* bytes = out.output_line + col0;
  int depth = 0;
  int lowest = 0;
  for (int i = 0; i < n; ++i) {
    if (bytes[i] == '\'' || bytes[i] == '"') return;
    if (bytes[i] == '(') ++depth;
    if (bytes[i] == ')' && --depth < lowest) lowest = depth;
  }
  // A line end read in a condition is counted, which a rendering would not do.
  if (def.text_has_line_end) return;
  for (int k = 0; k + 1 < read.expansions; ++k)
    if (read.nested[k]->text_has_line_end) return;
  DefinitionTable& defs = cx.defs;
  watch_words(defs, def.text, def.text_length);
  for (int k = 0; k + 1 < read.expansions; ++k) watch_words(defs, read.nested[k]->text, read.nested[k]->text_length);
  TextRendering& kept = def.rendering;
  std::memcpy(kept.bytes, bytes, static_cast<std::size_t>(n));
  kept.length = static_cast<uint8_t>(n);
  kept.follows = follows;
  kept.depth = static_cast<int8_t>(depth);
  kept.lowest = static_cast<int8_t>(lowest);
  kept.expansions = static_cast<uint8_t>(read.expansions);
  kept.in_statement = !condition;
  kept.rereads = first_token_reads_again(defs, def);
  kept.generation = defs.generation();
}

// Appends `c` to the line through `out`, which starts a continuation line
// when it is full; returns the new column.
int put_char_slow(Output& out, int col, char c) {
  out.output_column = col;
  out.out_char(c);
  return out.output_column;
}

// Appends the `n` characters at `s` through `out`; returns the new column.
int put_text_slow(Output& out, int col, const char* s, int n) {
  out.output_column = col;
  out.out_text(s, n);
  return out.output_column;
}

// Takes the characters that a span wrote onto the line past its last
// column, up to `col`: the line is continued before the first of them, as
// appending them one at a time would, and they go to the continuation line;
// returns the new column.
[[gnu::cold, gnu::noinline]] int continue_past_line(Output& out, int col) {
  const int n = col - Output::kLastColumn;
#if defined(__SSE2__)
  if (n <= 16) {
    // Sixteen bytes from the last column on, which the line has room for,
    // taken before the line end is written there: the first goes through
    // the continuation, the others after it in one copy.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out.output_line + Output::kLastColumn));
    out.output_column = Output::kLastColumn;
    out.out_char(out.output_line[Output::kLastColumn]);
    const int at = out.output_column - 1;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out.output_line + at), v);
    return at + n;
  }
#endif
  char over[kTokenSize];
  std::memcpy(over, out.output_line + Output::kLastColumn, static_cast<std::size_t>(n));
  out.output_column = Output::kLastColumn;
  out.out_text(over, n);
  return out.output_column;
}

// Takes the `length` bytes of a word that fold_word wrote onto the line at
// `col`: they stay where they are when they fit, else they go through the
// line's continuation; returns the new column.
inline int keep_folded_word(Output& out, int col, const char* dst, int length) {
  if (col + length <= Output::kLastColumn) [[likely]]
    return col + length;
  char folded[kTokenSize];
  std::memcpy(folded, dst, static_cast<std::size_t>(length));
  return put_text_slow(out, col, folded, length);
}

// Appends the `n` characters at `s` to the line, in one copy when they fit
// on it; returns the new column.
inline int put_text(Output& out, int col, const char* s, int n) {
  if (col + n <= Output::kLastColumn) [[likely]] {
    std::memcpy(out.output_line + col, s, static_cast<std::size_t>(n));
    return col + n;
  }
  return put_text_slow(out, col, s, n);
}

// The line end that ends the comment at p, when the comment ends in the
// buffer and holds none of the bytes that text mode changes; null otherwise.
const unsigned char* comment_end(const unsigned char* p, const unsigned char* e) {
  const void* end = std::memchr(p, '\n', static_cast<std::size_t>(e - p));
  if (!end) return nullptr;
  std::size_t n = static_cast<std::size_t>(static_cast<const unsigned char*>(end) - p);
  if (std::memchr(p, '\r', n) || std::memchr(p, kCtrlZ, n) || std::memchr(p, kEndByte, n)) return nullptr;
  return static_cast<const unsigned char*>(end);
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
  if (!q || *q == '\r') return nullptr;  // maybe a line end
  if (*q != '\n' && *q != '#') return q;
  *ends_line = true;
  return *q == '#' ? comment_end(q, e) : q;
}

// Value of a byte as a digit of a radix number; 99 when it is none, and
// kChangesInText for the bytes that read otherwise in text mode.
constexpr unsigned char kChangesInText = 100;
struct RadixDigits {
  unsigned char table[256] = {};
  constexpr RadixDigits() {
    for (int c = 0; c < 256; ++c) table[c] = 99;
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<unsigned char>(c - '0');
    for (int c = 'a'; c <= 'z'; ++c) table[c] = table[c - 'a' + 'A'] = static_cast<unsigned char>(c - 'a' + 10);
    table[int{'\r'}] = table[kCtrlZ] = table[kEndByte] = kChangesInText;
  }
};
constexpr RadixDigits kRadixDigits;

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

// The dotted operators padded to 8 bytes, so that one copy of 8 writes any
// of them; `width` characters of it count. The line has room past its last
// column for the bytes beyond.
struct OperatorText {
  char text[8];
  int width;
};

// The text of each operator by its first byte and whether a '=' follows
// it as its second byte: dotted, or the = of an assignment.
struct Operators {
  OperatorText op[256][2] = {};
  constexpr Operators() {
    auto set = [this](unsigned char c, int pair, const char* text) {
      int n = 0;
      while (text[n]) {
        op[c][pair].text[n] = text[n];
        ++n;
      }
      op[c][pair].width = n;
    };
    set('>', 0, ".gt.");
    set('>', 1, ".ge.");
    set('<', 0, ".lt.");
    set('<', 1, ".le.");
    set('=', 0, "=");
    set('=', 1, ".eq.");
    set('&', 0, ".and.");
    set('&', 1, ".and.");
    set('|', 0, ".or.");
    set('|', 1, ".or.");
    for (unsigned char c : {'~', '!', '^'}) {
      set(c, 0, ".not.");
      set(c, 1, ".ne.");
    }
  }
};
constexpr Operators kOperators;

// The operator at p, one of > < ~ ! ^ = & |, and its length in the source,
// or null when the byte after it is not in the buffer or it is && or ||.
const OperatorText* operator_at(const unsigned char* p, const unsigned char* e, int* source_length) {
  if (p + 1 >= e) return nullptr;
  const unsigned char c = p[0];
  if ((c == '&' || c == '|') && p[1] == c) return nullptr;
  const bool equals = p[1] == '=';
  *source_length = equals ? 2 : 1;
  return &kOperators.op[c][equals];
}

// Appends the operator `op` to the line, in one copy of 8 when it fits on
// it; returns the new column.
inline int put_operator(Output& out, int col, const OperatorText* op) {
  if (col + op->width <= Output::kLastColumn) [[likely]] {
    std::memcpy(out.output_line + col, op->text, sizeof op->text);
    return col + op->width;
  }
  return put_text_slow(out, col, op->text, op->width);
}

// The kind of a statement that begins with a word of this lower-case text
// and `n` characters, 1 or more, with eight bytes readable at w: a
// keyword's, or STMT_OTHER.
inline int statement_keyword(const char* w, int n) {
  if (n > 7) return STMT_OTHER;  // no keyword is as long
  uint64_t v;
  std::memcpy(&v, w, 8);
  return lexicon::keyword_kind(v & ((uint64_t{1} << (8 * n)) - 1));
}

#if defined(__SSE2__)
// The bytes of x from `first` on, `count` of them, by signed comparison, the
// range's first byte moved to -128: 0xff for each byte in it, 0 for others.
[[gnu::always_inline]] inline __m128i in_range(__m128i x, char first, int count) {
  return _mm_cmplt_epi8(_mm_add_epi8(x, _mm_set1_epi8(static_cast<char>(0x80 - first))),
                        _mm_set1_epi8(static_cast<char>(-128 + count)));
}

// The top bits of x's sixteen bytes, bit i for byte i.
[[gnu::always_inline]] inline uint32_t bits(__m128i x) { return static_cast<uint32_t>(_mm_movemask_epi8(x)); }

// Bytes that may begin a simple span: lower-case letters, digits, a blank
// and ( ) , + - * / =; in a condition the operators too. By the two bytes
// after it, some first bytes cannot make a span, and none is tried: a
// token that continues a statement, which a span cannot end with, before a
// byte that no span takes, before a blank that is no token of its own,
// before a ( that such a byte follows or before a digit that runs on into
// a '%' or a '.'; a blank that is no token of its own
// (before a blank, a tab, a line end or a comment); a number that runs on
// into a '%' or a '.' within two digits. Each table gives a byte the set of
// the ways a span may begin that it allows in its place, and a span is
// tried when the three bytes allow one way in common.
struct SpanStarts {
  enum : uint8_t {
    kAny = 1,            // a byte that a span may end after
    kContinues = 2,      // a continuation token before the first byte of a span but a blank, a ( or a digit
    kBeforeBlank = 4,    // a continuation token before a blank
    kBeforeOpen = 8,     // a continuation token before a (
    kBlank = 16,         // a blank
    kNumber = 32,        // a digit before a byte that ends a number
    kTwoDigits = 64,     // a digit before a digit
    kBeforeDigit = 128,  // a continuation token before a digit
  };
  uint8_t first[2][256] = {};  // in a statement, in a condition
  uint8_t second[256] = {};
  uint8_t third[256] = {};
  constexpr SpanStarts() {
    bool starts[256] = {};  // the first bytes of spans in a statement
    for (int c = 'a'; c <= 'z'; ++c) starts[c] = true;
    for (int c = '0'; c <= '9'; ++c) starts[c] = true;
    for (unsigned char c : {' ', '(', ')', ',', '+', '-', '*', '/', '='}) starts[c] = true;
    for (auto& t : first) {
      for (int c = 'a'; c <= 'z'; ++c) t[c] = kAny;
      for (int c = '0'; c <= '9'; ++c) t[c] = kNumber | kTwoDigits;
      for (unsigned char c : {')', '/'}) t[c] = kAny;
      t[int{' '}] = kBlank;
    }
    for (unsigned char c : {'(', ',', '+', '-', '*', '='}) {
      first[0][c] = kContinues | kBeforeBlank | kBeforeOpen | kBeforeDigit;
      first[1][c] = kAny;  // in a condition a span may end after any token
    }
    for (unsigned char c : {'>', '<', '~', '!', '^', '&', '|'}) first[1][c] = kAny;
    for (int c = 0; c < 256; ++c) {
      const bool digit = c >= '0' && c <= '9';
      const bool number_ends = c != '%' && c != '.';
      second[c] = kAny;
      if (starts[c] && c != ' ' && c != '(' && !digit) second[c] |= kContinues;
      if (c == ' ') second[c] |= kBeforeBlank;
      if (c == '(') second[c] |= kBeforeOpen;
      if (kEndsBlank.table[c]) second[c] |= kBlank;
      if (!digit && number_ends) second[c] |= kNumber;
      if (digit) second[c] |= kTwoDigits | kBeforeDigit;
      third[c] = kAny | kContinues | kBlank | kNumber;
      if (kEndsBlank.table[c]) third[c] |= kBeforeBlank;
      if (starts[c]) third[c] |= kBeforeOpen;
      if (number_ends) third[c] |= kTwoDigits | kBeforeDigit;
    }
  }
};
constexpr SpanStarts kSpanStarts;

// fold_word for a word at p that ends among the sixteen bytes there, all
// in the buffer: the sixteen go to dst, in lower case, and the result is the
// word's length; 0 when the word may go on past them.
[[gnu::always_inline]] inline int fold_short_word(const unsigned char* p, char* dst) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  auto is = [&v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  const __m128i upper_v = in_range(v, 'A', 26);
  // Word bytes: letters, digits, '_', '$', '.' and the control bytes 1 and 2.
  const __m128i word_v = _mm_or_si128(
      _mm_or_si128(_mm_or_si128(upper_v, in_range(v, 'a', 26)), _mm_or_si128(in_range(v, '0', 10), in_range(v, 1, 2))),
      _mm_or_si128(_mm_or_si128(is('_'), is('$')), is('.')));
  const uint32_t ends = ~bits(word_v) & 0xffffu;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_add_epi8(v, _mm_and_si128(upper_v, _mm_set1_epi8(32))));
  return ends ? __builtin_ctz(ends) : 0;
}

// Where a simple span stopped.
struct Span {
  int length = 0;       // bytes taken, 0 for none
  int written = 0;      // characters they make on the line
  int depth = 0;        // the parenthesis count after them
  bool closed = false;  // its last byte is the right parenthesis that ends the copy
};

// The simple span at p, of which sixteen bytes are in the buffer: tokens
// that read as they stand and again alike after a continuation token, whose
// text is their bytes, taken whole among sixteen bytes at once. They are
// lower-case words that are no name and not function or include, numbers
// that do not run on into a radix number or the digit byte, single blanks
// that no line end or comment follows, ( ) , + - * / and a lone =. The span
// ends at the end of a token that is complete in it, that continues no
// statement (the token after one is read twice, which the copy loop sees
// to) and that fits on the line (`room` columns left, or more than a span
// writes where the caller continues the line inside it), or after the right
// parenthesis that ends the copy; the sixteenth byte is taken to run on
// into the unknown byte after it. The sixteen bytes go to dst whatever the
// span's length. (A condition's span is condition_span's.)
[[gnu::always_inline]] inline Span simple_span(const DefinitionTable& defs, const unsigned char* p, int d, int room,
                                               char* dst) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v);  // the line has room past its last column
  auto is = [&v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  const __m128i lower_v = in_range(v, 'a', 26);
  const __m128i digit_v = in_range(v, '0', 10);
  const __m128i blank_v = is(' ');
  const __m128i equals_v = is('=');
  const __m128i open_v = is('(');
  const __m128i close_v = is(')');
  const __m128i period_v = is('.');
  // ( ) * + , - /, of which all but ) and / continue a statement, as = does.
  const __m128i punct_v = _mm_andnot_si128(period_v, in_range(v, '(', 8));
  const __m128i continues_v = _mm_or_si128(_mm_andnot_si128(close_v, in_range(v, '(', 6)), equals_v);
  // Bytes from 3 to 32: blanks, tabs, line ends, CR and most control bytes.
  const __m128i low_v = in_range(v, 3, ' ' - 2);
  // Bytes after a blank that may make it part of a longer blank or a line end.
  const __m128i holds_blank_v = _mm_or_si128(low_v, is('#'));
  // Bytes that end a word or a number for sure: the punctuation above,
  // ; < = > and the low bytes; any other may go on it (a word byte, '%',
  // the control bytes 1 and 2) or is taken to.
  const __m128i ends_word_v = _mm_or_si128(_mm_or_si128(punct_v, in_range(v, ';', 4)), low_v);

  const uint32_t lower = bits(lower_v), digit = bits(digit_v), blank = bits(blank_v), equals = bits(equals_v);
  const uint32_t alnum = lower | digit;
  // The byte after the sixteenth is unknown: it may run on or hold a blank.
  const uint32_t blank_ends = ~(bits(holds_blank_v) >> 1) & 0x7fffu;
  const uint32_t simple = alnum | bits(punct_v) | (blank & blank_ends) | (equals & ~(equals >> 1) & 0x7fffu);
  const uint32_t ends_word = bits(ends_word_v);
  const uint32_t taken = ~simple;  // bit 16 and up are set
  const uint32_t prefix = (1u << __builtin_ctz(taken)) - 1;
  // Bit i: the span may end after byte i.
  uint32_t ends = prefix & ~(alnum & ~((ends_word >> 1) & 0x7fffu));
  ends &= ~bits(continues_v);
  if (room < 16) ends &= (1u << (room > 0 ? room : 0)) - 1;

  // The parenthesis count after each byte.
  __m128i count = _mm_sub_epi8(close_v, open_v);
  count = _mm_add_epi8(count, _mm_slli_si128(count, 1));
  count = _mm_add_epi8(count, _mm_slli_si128(count, 2));
  count = _mm_add_epi8(count, _mm_slli_si128(count, 4));
  count = _mm_add_epi8(count, _mm_slli_si128(count, 8));
  // The copy ends at a right parenthesis that makes it negative.
  int threshold = -d;
  if (threshold < -17) threshold = -17;
  const uint32_t closing =
      bits(_mm_cmplt_epi8(count, _mm_set1_epi8(static_cast<char>(threshold)))) & bits(close_v) & prefix;
  uint32_t close_at = 32;
  if (closing) {
    close_at = static_cast<uint32_t>(__builtin_ctz(closing));
    ends &= (2u << close_at) - 1;
  }
  if (!ends) return {};
  int length = 32 - __builtin_clz(ends);

  // Each word of the span is looked up: the first that is a name, function
  // or include ends the span before it. A word begins at a letter after a
  // byte that is no letter or digit, or at the first letter after the
  // digits of a number.
  const uint32_t run_starts = alnum & ~(alnum << 1);
  const uint32_t number_starts = digit & run_starts;
  const uint32_t word_starts = (lower & run_starts) | (((number_starts + digit) & ~digit) & lower);
  const uint32_t word_ends = alnum & ~(alnum >> 1);
  uint32_t w = word_starts & ((1u << length) - 1);
  uint32_t maybe = 0;  // bit i: the word that begins at byte i may be a name, function or include
  if (!defs.has_lower_case_names()) [[likely]] {
    // No lower-case word is a name but define: only define, function and
    // include are looked up, words that begin with their first letter where
    // a word ends 6, 7 or 8 bytes on.
    maybe = w & ((bits(is('d')) & (word_ends >> 5)) | (bits(is('i')) & (word_ends >> 6)) |
                 (bits(is('f')) & (word_ends >> 7)));
  } else {
    // Most spans hold at most three words: those are filtered without a
    // branch a word, any others in a loop, and only the words that pass the
    // filter are looked up.
    auto filter = [&](uint32_t start) {
      // With no word left, start is 15, which no word of the span begins at.
      const uint32_t n = static_cast<uint32_t>(__builtin_ctz((word_ends | 0x8000u) >> start)) + 1;
      // n - 7 < 2 (unsigned) for 7 and 8 letters: maybe include or function.
      const bool may = defs.may_be_entered(p[start], n) || n - 7 < 2;
      maybe |= static_cast<uint32_t>(may && w) << start;
    };
    for (int k = 0; k < 3; ++k) {
      filter(static_cast<uint32_t>(__builtin_ctz(w | 0x8000u)));
      w &= w - 1;
    }
    for (; w; w &= w - 1) filter(static_cast<uint32_t>(__builtin_ctz(w)));
  }
  for (; maybe; maybe &= maybe - 1) [[unlikely]] {
    const int start = __builtin_ctz(maybe);
    const int n = __builtin_ctz(word_ends >> start) + 1;
    const char* word = reinterpret_cast<const char*>(p + start);
    if (defs.find_entry(word, static_cast<std::size_t>(n)) || (n >= 7 && acted_on(word, n))) {
      ends &= (1u << start) - 1;
      if (!ends) return {};
      length = 32 - __builtin_clz(ends);
      break;
    }
  }
  alignas(16) int8_t after[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(after), count);
  return {length, length, d + after[length - 1], static_cast<uint32_t>(length) == close_at + 1};
}

// Each operator's text as kOperators has it, in the bytes of one word in
// memory order, its width in the top byte (past the five characters any
// text has): one load gives a span both, indexed by the first byte twice
// and whether a '=' follows.
struct OperatorWords {
  uint64_t word[256 * 2] = {};
  constexpr OperatorWords() {
    for (int c = 0; c < 256; ++c)
      for (int pair = 0; pair < 2; ++pair) {
        const OperatorText& text = kOperators.op[c][pair];
        uint64_t w = static_cast<uint64_t>(text.width) << 56;
        for (int k = 0; k < text.width; ++k)
          w |= static_cast<uint64_t>(static_cast<unsigned char>(text.text[k])) << (8 * k);
        word[2 * c + pair] = w;
      }
  }
};
constexpr OperatorWords kOperatorWords;

// Bytes that end a word or a number for sure in a condition: ( ) * + , - /,
// ; and the operator bytes, and the bytes from 3 to 32.
struct EndsConditionWord {
  bool table[256] = {};
  constexpr EndsConditionWord() {
    for (int c = 3; c <= ' '; ++c) table[c] = true;
    for (unsigned char c : {'(', ')', '*', '+', ',', '-', '/', ';', '<', '=', '>', '!', '&', '^', '|', '~'})
      table[c] = true;
  }
};
constexpr EndsConditionWord kEndsConditionWord;

// simple_span for a condition, where nothing is read twice and the line is
// continued wherever it fills (the caller continues it inside the span): a
// span may end after any complete token, and it takes the operators too
// (> >= < <= == ~= & | and the rest, but no && or ||, nor three of their
// bytes in a row), written in their dotted form, the bytes after an
// operator moved along as its text needs. It ends after the right
// parenthesis that brings the count to 0. Found with what only a condition
// needs: whether a word ends at the last simple byte is asked of the byte
// after the run alone (inside it, every byte but a letter or digit ends
// one), the count starts at the depth, and while no lower-case word is a
// name only words of six letters or more are looked at. 32 bytes from p on
// are in the buffer: the byte after the sixteenth tells whether the last
// word or blank ends there, and an operator's copy reads the bytes after
// it straight from there.
[[gnu::always_inline]] inline Span condition_span(const DefinitionTable& defs, const unsigned char* p, int d,
                                                  char* dst) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v);  // the line has room past its last column
  auto is = [&v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  const __m128i lower_v = in_range(v, 'a', 26);
  const __m128i open_v = is('(');
  const __m128i close_v = is(')');
  // ( ) * + , - / and the digits.
  const __m128i punct_digit_v = _mm_andnot_si128(is('.'), in_range(v, '(', 18));
  // Blanks before a byte that cannot make them part of a longer blank or a
  // line end (the bytes 3 to 32 and '#' can), told by the sixteen bytes
  // from the next one on.
  const __m128i next_v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
  const __m128i held_v =
      _mm_or_si128(in_range(next_v, 3, ' ' - 2), _mm_cmpeq_epi8(next_v, _mm_set1_epi8('#')));
  const __m128i blank_v = _mm_andnot_si128(held_v, is(' '));
  // The bytes of operators, < = > among them; ^ and ~ are the bytes that
  // read as '~' with bit 5 set.
  const __m128i op_v = _mm_or_si128(
      _mm_or_si128(in_range(v, '<', 3), _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8('~'))),
      _mm_or_si128(_mm_or_si128(is('!'), is('&')), is('|')));

  const uint32_t lower = bits(lower_v), digit = bits(in_range(v, '0', 10));
  const uint32_t alnum = lower | digit;
  const uint32_t equals = bits(is('='));
  // Operators in runs of one, or of two that end in '=', whose byte after is known.
  const uint32_t op = bits(op_v);
  const uint32_t op_starts = op & ~(op << 1);
  const uint32_t singles = op_starts & ~(op >> 1) & 0x7fffu;
  const uint32_t pairs = op_starts & (op >> 1) & (equals >> 1) & ~(op >> 2) & 0x3fffu;
  const uint32_t operators = (singles & ~equals) | pairs;  // written otherwise
  const uint32_t simple =
      bits(_mm_or_si128(_mm_or_si128(punct_digit_v, lower_v), blank_v)) | singles | pairs | (pairs << 1);
  const uint32_t run = static_cast<uint32_t>(__builtin_ctz(~simple));  // bit 16 and up are set
  const uint32_t prefix = (1u << run) - 1;
  // A word or number may end where the byte after it ends one: inside the
  // run any but a letter or digit, after it the byte there says.
  const uint32_t ends_word = (prefix & ~alnum) | (static_cast<uint32_t>(kEndsConditionWord.table[p[run]]) << run);
  uint32_t ends = prefix & ~(alnum & ~(ends_word >> 1)) & ~pairs;

  // The parenthesis count after each byte less 1, from the depth before
  // them (1 or more, as a condition's copy goes on only while the count is
  // above 0; below 64, or the tokens are taken one at a time, so that it
  // stays in a byte): negative where the count is at 0. The copy ends at
  // the right parenthesis that brings it to 0.
  if (d >= 64) [[unlikely]]
    return {};
  __m128i count = _mm_add_epi8(_mm_sub_epi8(close_v, open_v), _mm_cvtsi32_si128(d - 1));
  count = _mm_add_epi8(count, _mm_slli_si128(count, 1));
  count = _mm_add_epi8(count, _mm_slli_si128(count, 2));
  count = _mm_add_epi8(count, _mm_slli_si128(count, 4));
  count = _mm_add_epi8(count, _mm_slli_si128(count, 8));
  const uint32_t closing = bits(_mm_and_si128(count, close_v)) & prefix;
  ends &= closing ^ (closing - 1);  // up to the first closing one; all bits when there is none
  if (!ends) return {};
  int length = 32 - __builtin_clz(ends);

  // The first word of the span that is a name, function or include ends it
  // before it.
  uint32_t maybe;  // bit i: the word that begins at byte i may be a name, function or include
  if (!defs.has_lower_case_names()) [[likely]] {
    // No lower-case word is a name but define: only define, function and
    // include are looked up, words of six letters or more that begin with
    // their first letter where a word ends 6, 7 or 8 bytes on (d and f
    // taken together: the bytes that read as 'f' with bit 1 set). Any
    // letter or digit followed by five more is a start at first, and one
    // past the span too: a start inside a word or past the span at worst
    // ends the span before the word, at a token's end as ever.
    const uint32_t two = alnum & (alnum >> 1);
    maybe = two & (two >> 2) & (two >> 4);
    if (maybe) [[unlikely]] {
      const uint32_t word_ends = alnum & ~(alnum >> 1);
      const uint32_t d_f = bits(_mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('f')));
      maybe &= (d_f & ((word_ends >> 5) | (word_ends >> 7))) | (bits(is('i')) & (word_ends >> 6));
    }
    for (; maybe; maybe &= maybe - 1) [[unlikely]] {
      const uint32_t word_ends = alnum & ~(alnum >> 1);
      const int at = __builtin_ctz(maybe);
      const int n = __builtin_ctz(word_ends >> at) + 1;
      if (static_cast<unsigned>(n - 6) > 2 || p[at] != "dif"[n - 6]) continue;
      const char* word = reinterpret_cast<const char*>(p + at);
      if (defs.find_entry(word, static_cast<std::size_t>(n)) || (n >= 7 && acted_on(word, n))) {
        ends &= (1u << at) - 1;
        if (!ends) return {};
        length = 32 - __builtin_clz(ends);
        break;
      }
    }
  } else {
    // A word begins at a letter after a byte that is no letter or digit,
    // or at the first letter after the digits of a number; those that pass
    // the filter are looked up.
    const uint32_t word_ends = alnum & ~(alnum >> 1);
    const uint32_t run_starts = alnum & ~(alnum << 1);
    const uint32_t number_starts = digit & run_starts;
    const uint32_t word_starts = (lower & run_starts) | (((number_starts + digit) & ~digit) & lower);
    maybe = 0;
    for (uint32_t w = word_starts & ((1u << length) - 1); w; w &= w - 1) {
      const uint32_t at = static_cast<uint32_t>(__builtin_ctz(w));
      const uint32_t n = static_cast<uint32_t>(__builtin_ctz(word_ends >> at)) + 1;
      if (defs.may_be_entered(p[at], n) || n - 7 < 2) maybe |= 1u << at;
    }
    for (; maybe; maybe &= maybe - 1) {
      const int at = __builtin_ctz(maybe);
      const int n = __builtin_ctz(word_ends >> at) + 1;
      const char* word = reinterpret_cast<const char*>(p + at);
      if (defs.find_entry(word, static_cast<std::size_t>(n)) || (n >= 7 && acted_on(word, n))) {
        ends &= (1u << at) - 1;
        if (!ends) return {};
        length = 32 - __builtin_clz(ends);
        break;
      }
    }
  }
  int written = length;
  if (uint32_t ops = operators & ((1u << length) - 1)) {
    // Each operator's text is written over its bytes, the bytes after it
    // moved along, read from the buffer.
    const unsigned char* from = p;
    int shift = 0;
    do {
      const int i = __builtin_ctz(ops);
      const uint32_t pair = (pairs >> i) & 1;
      const uint64_t text = kOperatorWords.word[2 * p[i] + pair];
      const int width = static_cast<int>(text >> 56);
      std::memcpy(dst + i + shift, &text, sizeof text);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + shift + width),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 1 + pair)));
      shift += width - 1 - static_cast<int>(pair);
      ops &= ops - 1;
    } while (ops);
    written += shift;
  }
  alignas(16) int8_t after[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(after), count);
  // The copy of a condition begins with the count at 1 or more and ends
  // where it comes to 0: a span that brings it to 0 has closed it.
  const int depth = after[length - 1] + 1;
  return {length, written, depth, depth <= 0};
}
#endif

template <bool condition, bool scratch>
PlainStop copy_run(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                   const unsigned char* text_end, NestedWord* nested, RunOn* run) {
  const DefinitionTable& defs = cx.defs;
  Output& out = cx.out;
  const CopyTables& tab = kCopy;
  // The column lives in a register while tokens are copied, and goes back to
  // `out` around every call that writes.
  int col = out.output_column;
  const unsigned char* p = *at;
  int d = *depth;
  PlainStop stop = PlainStop::kHandOver;
  // After a token that continues a statement the token reader reads the next
  // token, gives it back and reads it again. The continuation token is copied
  // at once and taken back (`undo`) when the token after it could read
  // differently the second time: a defined word or one whose lower-case form
  // is defined, a dotted operator, a line end, or anything handed over. In a
  // condition nothing is read twice.
  const unsigned char* undo = nullptr;
  int undo_column = 0;
  int undo_depth = 0;
  int undo_lines = 0;  // line ends counted since the continuation token
  const unsigned char* q;
  const OperatorText* op = nullptr;  // the continuation token's text, when it is an operator
  // Tokens begin before `limit`; they may end up to e.
  const unsigned char* const limit = scratch ? text_end : e;

  // A condition's loop asks for the end of the buffer after its span,
  // which needs 32 bytes there.
  constexpr bool span_first = condition && !scratch;
  for (;;) {
    if (!span_first && p >= limit) break;
#if defined(__SSE2__)
    if constexpr (!scratch) {
      if (!undo && e - p >= (condition ? 32 : 16) &&
          (kSpanStarts.first[condition][p[0]] & kSpanStarts.second[p[1]] & kSpanStarts.third[p[2]])) {
        // A condition's line is continued wherever it fills, as its tokens
        // would continue it character by character; a statement's only
        // where nothing may be taken back.
        const Span span = condition ? condition_span(defs, p, d, out.output_line + col)
                                    : simple_span(defs, p, d, Output::kLastColumn - col, out.output_line + col);
        if (span.length) {
          p += span.length;
          col += span.written;
          if (condition && col > Output::kLastColumn) [[unlikely]]
            col = continue_past_line(out, col);
          d = span.depth;
          // A condition's span has closed it where the count came to 0.
          if (condition ? d <= 0 : span.closed) {
            stop = PlainStop::kClosed;
            goto done;
          }
          continue;
        }
      }
    }
#endif
    if (span_first && p >= limit) break;
    const bool lookahead = undo != nullptr;
    const uint8_t first = tab.first[*p];
    if (first == kDigit) {
      // A number, taken before the switch: a branch of its own predicts
      // the numbers that come between the spans better than the switch's
      // one jump for every kind of token.
      const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
      char* dst = out.output_line + col;
      dst[0] = static_cast<char>(*p);
      if (max < 2) goto done;
      std::ptrdiff_t i = 1;
      unsigned char b;
      do {
        b = p[i];
        dst[i] = static_cast<char>(b);  // the byte after the number is written over later
      } while (tab.digit[b] && ++i < max);
      if (i >= max || b == kDigitByte) goto done;  // it may go on past the buffer or its length
      q = p + i;
      if (*q != '%') {
        const int length = static_cast<int>(i);
        if (col + length <= Output::kLastColumn)
          col += length;
        else
          col = put_text_slow(out, col, reinterpret_cast<const char*>(p), length);
        p = q;
        undo = nullptr;
        continue;
      }
      // radix_number's two steps, called apart: as one call the compiler
      // lays out this loop with more instructions on every workload.
      const uint32_t radix = decimal_value(p, q);
      int16_t value;
      const unsigned char* r = radix_digits(q, e, radix, &value);
      if (!r) goto done;
      // Read again, a negative value reads as a minus sign and a number,
      // and the value runs on into digits or a radix number after it.
      if (lookahead && (value < 0 || char_class(*r) == DIGIT || *r == '%')) goto done;
      // Its decimal text goes straight to the line, which has room past
      // its last column for the seven bytes.
      const int n = int_to_text(value, dst, 8) + 1;
      if (col + n <= Output::kLastColumn) [[likely]] {
        col += n;
      } else {
        char text[8];
        std::memcpy(text, dst, sizeof text);
        col = put_text_slow(out, col, text, n);
      }
      p = r;
      undo = nullptr;
      continue;
    }
    switch (first) {
      case kLetter: {
        // Scanned and folded in one pass straight into the line, which has
        // room for a whole word past its last column.
        const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
        char* dst = out.output_line + col;
        int length;
#if defined(__SSE2__)
        // In a condition, where the words that come here are mostly names
        // in upper case, sixteen bytes at once.
        if (condition && max >= 16) {
          length = fold_short_word(p, dst);
          if (!length) length = fold_word(p, max, dst, tab.lower, tab.word_fold);
        } else
#endif
          length = fold_word(p, max, dst, tab.lower, tab.word_fold);  // the 0 after it is written over later
        if (!length) goto done;  // it may go on past the buffer or its length
        q = p + length;
        DefinitionEntry* def = defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
        if (def) {
          if (def->text[0] == DEFINE_MARK) goto done;
          // Line markers keep account of the line ends of pushed-back texts.
          if (out.line_markers && def->text_has_line_end) goto done;
          if (lookahead) {
            // The first token of the text is the one read twice; a kept
            // rendering knows whether it reads again alike.
            const TextRendering& kept = def->rendering;
            if (!(kept.generation == defs.generation() && kept.rereads && kept_holds_before(kept.follows, *q)) &&
                !text_reads_again_alike(defs, *def, q, e))
              goto done;
            undo = nullptr;
          }
          if (scratch) {
            nested->entry = def;
            nested->start = p;
            nested->read_twice = lookahead;
            p = q;
            goto done;
          }
          if (kRadixDigits.table[*q] == kChangesInText) goto done;  // CR, 26 or 255
          if (def->text_is_number && *q != '%') {
            // Its text reads as it stands: copied here, with the reading
            // chain's account of the byte that ended the name and of the
            // expansion, as copy_text keeps it.
            CharSource& src = cx.chars;
            src.push_back_taken(q);
            out.output_column = col;  // as it stands, should the count end the run
            count_expansion(cx);
            const int n = static_cast<int>(def->text_length);
            if (col + n <= Output::kLastColumn) {
              std::memcpy(out.output_line + col, def->text, def->text_length);
              col += n;
            } else {
              col = put_text_slow(out, col, def->text, n);
            }
            p = q;
            continue;
          }
          const TextRendering& kept = def->rendering;
          const bool is_kept = kept.generation == defs.generation();
          if (is_kept && (condition || kept.in_statement) && d + kept.lowest >= (condition ? 1 : 0) &&
              kept_holds_before(kept.follows, *q)) {
            // Its text reads as it did when the rendering was kept: the
            // rendering is copied, with the reading chain's account of the
            // byte that ended the name and of the texts read. Where it does
            // not fit, the line is continued inside it as it would have been
            // inside its tokens.
            cx.chars.push_back_taken(q);
            if (count_expansions(cx, kept.expansions)) {
              if (col + kept.length <= Output::kLastColumn) {
                std::memcpy(out.output_line + col, kept.bytes, TextRendering::kSize);  // the line has room
                col += kept.length;
              } else {
                col = put_text_slow(out, col, kept.bytes, kept.length);
              }
              d += kept.depth;
              p = q;
              continue;
            }
          }
          bool pushed;
          out.output_column = col;
          *depth = d;
          const unsigned char* next;  // p itself stays out of memory
          TextRead read;
          stop = copy_text(cx, *def, q, e, &next, depth, condition, &pushed, &read);
          // One made in a condition gives way to one made in a statement, which serves both.
          if ((!is_kept || (!condition && !kept.in_statement)) && !pushed && stop == PlainStop::kHandOver && next == q)
            keep_rendering(cx, *def, read, col, condition);
          p = next;
          col = out.output_column;
          d = *depth;
          if (pushed || stop != PlainStop::kHandOver) goto done;
          continue;
        }
        if (length >= 7 && acted_on(dst, length)) goto done;
        // The word as it stands is no name, so a name in its lower-case form
        // differs from it.
        if (lookahead && defs.is_defined(dst, static_cast<std::size_t>(length))) goto done;
        col = keep_folded_word(out, col, dst, length);
        p = q;
        undo = nullptr;
        continue;
      }
      case kBlank: {
        bool ends_line;
        q = blank_token_end(p, e, tab.ends_blank, &ends_line);
        if (!q) goto done;
        p = q;
        if (ends_line) goto line_end;
        if (col < Output::kLastColumn) [[likely]]
          out.output_line[col++] = ' ';
        else
          col = put_char_slow(out, col, ' ');
        undo = nullptr;
        continue;
      }
      case kOpen:
      case kContinues:
        q = p + 1;
        op = nullptr;
        goto continuation;
      case kClose:
        undo = nullptr;
        if (col < Output::kLastColumn) [[likely]]
          out.output_line[col++] = ')';
        else
          col = put_char_slow(out, col, ')');
        ++p;
        --d;
        if (condition ? d == 0 : d < 0) {
          stop = PlainStop::kClosed;
          goto done;
        }
        continue;
      case kSingle:
        undo = nullptr;
        if (col < Output::kLastColumn) [[likely]]
          out.output_line[col++] = static_cast<char>(*p);
        else
          col = put_char_slow(out, col, static_cast<char>(*p));
        ++p;
        continue;
      case kLineEnd:
        goto line_end;
      case kComment:
        q = comment_end(p, e);
        if (!q) goto done;
        p = q;
        goto line_end;
      case kSemicolon:  // ends a statement, consumed
        if (condition || lookahead) goto done;
        ++p;
        goto statement_end;
      case kBrace:  // ends a statement, left for the parse loop
        if (condition || lookahead) goto done;
        stop = PlainStop::kBrace;
        goto done;
      case kOperator: {
        int length;
        op = operator_at(p, e, &length);
        if (!op || (lookahead && op->width != 1)) goto done;  // only a lone = reads again as itself
        q = p + length;
        if (*p == '!' || *p == '=' || *p == '&' || *p == '|') goto continuation;
        undo = nullptr;
        col = put_operator(out, col, op);
        p = q;
        continue;
      }
      case kQuote: {
        q = string_end(p, e);
        if (!q) goto done;
        col = put_text(out, col, reinterpret_cast<const char*>(p), static_cast<int>(q - p));
        p = q;
        undo = nullptr;
        continue;
      }
      default:
        goto done;
    }
  line_end:
    // p is at the line end token's line end. After a continuation token line
    // ends are skipped, and the token after them is the one read twice.
    ++p;
    ++cx.include.line_number[cx.include.include_level];
    if (lookahead) {
      ++undo_lines;
      continue;
    }
    if (condition) continue;
  statement_end:
    if constexpr (!condition && !scratch) {
      if (run && d == 0) {
        // The statement is complete: its line is written, and the next one
        // is begun here when it is plain.
        out.output_column = col;
        out.out_line_end();
        col = out.output_column;
        stop = PlainStop::kRunEnded;
        int64_t& line_number = cx.include.line_number[cx.include.include_level];
        for (;;) {
          p = skip_blank_blocks(p, e);  // the indentation
          if (p >= e) goto done;
          const unsigned char b = *p;
          if (b == ' ' || b == '\t') {
            ++p;
          } else if (b == '\n') {
            ++line_number;
            ++p;
          } else if (b == '#') {
            q = comment_end(p, e);
            if (!q) goto done;
            ++line_number;
            p = q + 1;
          } else {
            break;
          }
        }
        if (tab.first[*p] != kLetter) {
          if (*p == '{' || *p == '}' || *p == ';') {  // as the parse loop reads them
            run->token[0] = static_cast<char>(*p);
            run->token[1] = 0;
            run->kind = *p++;
          }
          goto done;
        }
        const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
        char* dst = out.output_line + Output::kTextColumn;
        std::memcpy(out.output_line, "        ", 8);  // the line has room past column 7
        const int length = fold_word(p, max, dst, tab.lower, tab.word_fold);
        if (!length) goto done;
        if (defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length))) goto done;
        if (int kind = statement_keyword(dst, length); kind != STMT_OTHER) {
          std::memcpy(run->token, dst, static_cast<std::size_t>(length));
          run->token[length] = 0;
          run->kind = kind;
          p += length;
          goto done;
        }
        if (length >= 7 && acted_on(dst, length)) goto done;
        if (run->one_statement) {
          std::memcpy(run->token, dst, static_cast<std::size_t>(length));
          run->token[length] = 0;
          run->kind = STMT_OTHER;
          p += length;
          goto done;
        }
        out.after_jump = 0;
        col = Output::kTextColumn;
        col = keep_folded_word(out, col, dst, length);
        p += length;
        stop = PlainStop::kHandOver;
        continue;
      }
    }
    stop = PlainStop::kLineEnd;
    goto done;
  continuation:
    // A token that continues a statement, ended at q: the operator `op`, or
    // the character at p.
    if (condition) {
      undo = nullptr;
    } else if (col + (op ? op->width : 1) <= Output::kLastColumn) {
      undo = p;
      undo_column = col;
      undo_depth = d;
      undo_lines = 0;
    } else {
      // Copying it starts a continuation line, which cannot be taken back.
      undo = nullptr;
      if (!reads_again_alike(defs, q, e)) goto done;
    }
    if (!op) {
      if (col < Output::kLastColumn) [[likely]]
        out.output_line[col++] = static_cast<char>(*p);
      else
        col = put_char_slow(out, col, static_cast<char>(*p));
      if (*p == '(') ++d;
    } else {
      col = put_operator(out, col, op);
    }
    p = q;
  }
done:
  if (undo) {
    p = undo;
    col = undo_column;
    d = undo_depth;
    cx.include.line_number[cx.include.include_level] -= undo_lines;  // the token reader counts them again
    stop = PlainStop::kHandOver;
  }
  out.output_column = col;
  *at = p;
  *depth = d;
  return stop;
}

}  // namespace

PlainStop copy_plain_tokens(Context& cx, int* depth, bool condition, RunOn* run) {
  CharSource& src = cx.chars;
  if (!src.fast || cx.include.include_level < 0) return PlainStop::kHandOver;
  InputStream& in = *src.stream;
  if (!src.reads_stream()) return PlainStop::kHandOver;
  const unsigned char* p = in.pos();
  PlainStop stop = copy_run_in<false>(cx, &p, in.limit(), depth, condition, nullptr, nullptr, run);
  in.skip_to(p);
  return stop;
}

PlainStop copy_condition_start(Context& cx, int* depth) {
  CharSource& src = cx.chars;
  if (!src.fast || cx.include.include_level < 0 || !src.reads_stream()) return PlainStop::kHandOver;
  InputStream& in = *src.stream;
  const unsigned char* const e = in.limit();
  const unsigned char* b = in.pos();
  if (e - b >= 2 && b[0] == ' ' && b[1] == '(') {
    ++b;  // mostly one blank
  } else {
    while (b < e && kBlankChars.table[*b]) ++b;
    if (b >= e || *b != '(') {
      in.skip_to(b);  // the blanks, as the token reader would skip them
      return PlainStop::kHandOver;
    }
  }
  cx.out.out_char('(');
  const unsigned char* p = b + 1;
  *depth = 1;
  PlainStop stop = copy_run<true, false>(cx, &p, e, depth, nullptr, nullptr);
  in.skip_to(p);
  return stop;
}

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

PlainStop copy_plain_increment(Context& cx, int* depth, char* text, int* end, int size) {
  CharSource& src = cx.chars;
  if (!src.fast || cx.include.include_level < 0) return PlainStop::kHandOver;
  InputStream& in = *src.stream;
  if (!src.reads_stream()) return PlainStop::kHandOver;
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
    switch (kFirst.table[*p]) {
      case kLetter: {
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
      case kDigit:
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
      case kBlank: {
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
      case kLineEnd:
        ++p;
        ++line_number;
        continue;
      case kComment:
        q = comment_end(p, e);
        if (!q) goto done;
        p = q + 1;
        ++line_number;
        continue;
      case kQuote:
        q = string_end(p, e);
        if (!q) goto done;
        length = static_cast<int>(q - p);
        break;
      case kOperator: {
        int source_length;
        const OperatorText* op = operator_at(p, e, &source_length);
        if (!op) goto done;
        token = op->text;
        length = op->width;
        q = p + source_length;
        break;
      }
      case kOpen:
        step = 1;
        break;
      case kClose:
        if (d == 0) {  // closes the clause
          ++p;
          stop = PlainStop::kClosed;
          goto done;
        }
        step = -1;
        break;
      case kSingle:
      case kContinues:
      case kSemicolon:
      case kBrace:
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
  CharSource& src = cx.chars;
  if (!src.fast || cx.include.include_level < 0 || !src.reads_stream()) return false;
  InputStream& in = *src.stream;
  const unsigned char* p = in.pos();
  if (p >= in.limit() || *p != ';') return false;
  in.skip_to(p + 1);
  return true;
}

bool next_token_reads_again(Context& cx) {
  CharSource& src = cx.chars;
  if (!src.fast || cx.include.include_level < 0 || !src.reads_stream()) return false;
  InputStream& in = *src.stream;
  in.skip_while(kBlankChars.table);
  const unsigned char* const p = in.pos();
  const unsigned char* const e = in.limit();
  // Mostly a word in lower case, which read twice is one name to look up;
  // any other token, and such a word that is a name, reads_again_alike asks.
  if (p < e && kAsIs.table[*p] == kLowerWord && lower_word_as_is(cx.defs, p, e)) return true;
  return reads_again_alike(cx.defs, p, e);
}

}  // namespace ratfor
