// Macro definitions: a defined word is replaced by pushing its text back, so
// that the text is scanned as if it stood in the source; define statements
// are read here and never reach the parser. getdef reads a statement a token
// and a character at a time; a statement that reads the same from the
// buffer's bytes as they stand (most of them) is taken from there in one
// pass, and any other is left to getdef.
#include "input/macros.h"

#include <cassert>
#include <cstring>

#include "input/lexicon.h"
#include "input/origin.h"
#include "input/text.h"

namespace ratfor {

namespace {

using lexicon::ByteSet;

// Bytes the buffer holds otherwise than a reader gets them, and the 0 byte,
// which ends a text as a string.
constexpr ByteSet kNotAsRead = (ByteSet::range(0, 256) - lexicon::kPlainBytes).add(0);
// The bytes that end the text of a define statement's rest of line, and
// those that stop the scan of a parenthesised text, on top of kNotAsRead.
constexpr lexicon::ByteTable kLineTextStops{
    ByteSet{kNotAsRead}.add(lexicon::kCommentByte).add(lexicon::kLineEndByte)};
constexpr lexicon::ByteTable kParenTextStops{ByteSet{kNotAsRead}.add('(').add(')').add(lexicon::kLineEndByte)};

// The bytes of a word, as a mask: kInWord for each, kUpper too for a capital.
constexpr uint8_t kInWord = 1, kUpper = 2;
struct WordBytes {
  uint8_t table[256] = {};
  constexpr WordBytes() {
    for (int c = 0; c < 256; ++c) {
      if (kWordChars.table[c]) table[c] = kInWord;
      if (c >= 'A' && c <= 'Z') table[c] |= kUpper;
    }
  }
};
constexpr WordBytes kWordBytes;

const unsigned char* skip_blanks_at(const unsigned char* p, const unsigned char* e) {
  while (p < e && kBlankChars.table[*p]) ++p;
  return p;
}

// The end of the word whose first byte, a letter, is at p: one past its
// last byte, which may be e. Notes in *upper whether it holds a capital.
const unsigned char* word_end(const unsigned char* p, const unsigned char* e, bool* upper) {
  uint8_t seen = kWordBytes.table[*p];
  const unsigned char* q = p + 1;
  for (uint8_t k; q < e && (k = kWordBytes.table[*q]) != 0; ++q) seen |= k;
  *upper = (seen & kUpper) != 0;
  return q;
}

// A define statement's name and text as getdef stores them, where
// getdef_straight found them: in the buffer, or the text in a scratch copy.
struct StraightDefine {
  const char* name = nullptr;
  std::size_t name_length = 0;
  const char* text = nullptr;
  std::size_t text_length = 0;
};

// getdef for a statement that reads the same straight from the stream's
// buffer, nothing being pushed back: its name and text go to `d` (the text
// into `scratch`, of kDefinitionSize bytes, when the scanner changes it),
// and the stream is left as getdef leaves it. False, with nothing read, for
// any other: one that runs past the buffer or holds a byte read otherwise
// than it stands, a name that is no word or that getdef would cut, a line's
// text that is empty or begins with a token the scanner changes (an
// operator, a string, a comment) or cuts, and every statement that getdef
// reports.
bool getdef_straight(Reading& cx, int name_size, char* scratch, StraightDefine* d) {
  constexpr std::ptrdiff_t kWordMax = kTokenSize - 2;  // the scanner cuts a longer word
  CharSource& src = cx.chars;
  InputStream& in = *src.stream;
  const unsigned char* const e = in.limit();
  const unsigned char* p = skip_blanks_at(in.pos(), e);
  if (p >= e) return false;
  const bool parenthesised = *p == '(';
  if (parenthesised) p = skip_blanks_at(p + 1, e);
  // The name: a word the scanner takes whole, whichever buffer it reads into.
  if (p >= e || lexicon::class_of(*p) != lexicon::Class::kLetter) return false;
  bool upper = false;
  const unsigned char* q = word_end(p, e, &upper);
  if (q - p >= (name_size - 2 < kWordMax ? name_size - 2 : kWordMax)) return false;
  const unsigned char* t = skip_blanks_at(q, e);
  if (t >= e) return false;
  const unsigned char* text = t;
  std::size_t length = 0;
  if (parenthesised) {
    // Up to the parenthesis that closes the one before the name, as it stands.
    if (*t != ',') return false;
    text = ++t;
    const unsigned char* r = t;
    int depth = 0;
    int lines = 0;
    for (;; ++r) {
      while (r < e && !kParenTextStops.table[*r]) ++r;
      if (r >= e) return false;
      if (*r == '(') {
        ++depth;
      } else if (*r == ')') {
        if (--depth < 0) break;
      } else if (*r == lexicon::kLineEndByte) {
        ++lines;
      } else {
        return false;
      }
    }
    length = static_cast<std::size_t>(r - t);
    if (length >= static_cast<std::size_t>(kDefinitionSize)) return false;
    // A line end inside the text is read here, not counted.
    if (lines && cx.include.include_level >= 0) cx.include.uncounted_lines[cx.include.include_level] += lines;
    in.skip_to(r + 1);
  } else {
    // The first token of the text as the scanner gives it, then the rest of
    // the line as it stands, up to a comment or the line end, which is left
    // to be read again.
    const unsigned char* raw = t;
    std::size_t converted = 0;  // bytes of a radix number's decimal text in `scratch`
    switch (lexicon::class_of(*t)) {
      case lexicon::Class::kLetter:
        if (word_end(t, e, &upper) - t >= kWordMax) return false;  // the word scanned last
        break;
      case lexicon::Class::kDigit: {
        const unsigned char* r = t;
        uint32_t value = 0;  // its low 16 bits, as the scanner keeps them
        for (; r < e && lexicon::class_of(*r) == lexicon::Class::kDigit; ++r) value = value * 10 + (*r - '0');
        if (r >= e || r - t >= kWordMax || lexicon::class_of(*r) == lexicon::Class::kDigitControl) return false;
        const uint32_t radix = value & 0xffffu;
        if (*r != '%' || radix < 2 || radix > 36) break;
        // A radix number: its decimal text, then what follows its digits.
        uint32_t result = 0;
        for (++r; r < e && static_cast<uint32_t>(radix_digit(*r)) < radix; ++r) result = result * radix + radix_digit(*r);
        if (r >= e) return false;
        converted = static_cast<std::size_t>(int_to_text(static_cast<int16_t>(result & 0xffffu), scratch, kTokenSize) + 1);
        raw = r;
        break;
      }
      case lexicon::Class::kSingle:
        break;
      default:
        return false;
    }
    const unsigned char* r = raw;
    while (r < e && !kLineTextStops.table[*r]) ++r;
    if (r >= e || (*r != lexicon::kCommentByte && *r != lexicon::kLineEndByte)) return false;
    const std::size_t rest = static_cast<std::size_t>(r - raw);
    length = converted + rest;
    if (length >= static_cast<std::size_t>(kDefinitionSize) || length == 0) return false;
    if (converted) {
      std::memcpy(scratch + converted, raw, rest);
      text = reinterpret_cast<const unsigned char*>(scratch);
    }
    src.push_back_taken(r);
  }
  d->name = reinterpret_cast<const char*>(p);
  d->name_length = static_cast<std::size_t>(q - p);
  d->text = reinterpret_cast<const char*>(text);
  d->text_length = length;
  src.word_has_upper = upper;
  return true;
}

}  // namespace

bool enter_define_straight(Reading& cx, int name_size) {
  char scratch[kDefinitionSize];
  StraightDefine d;
  if (!cx.chars.reads_straight() || !getdef_straight(cx, name_size, scratch, &d)) return false;
  // The name and text are entered from where they were found, the buffer
  // among them: nothing reads the stream before they are copied.
  cx.defs.install_definition(d.name, d.name_length, d.text, d.text_length);
  return true;
}

void count_expansion(Reading& cx) {
  if (!count_expansions(cx, 1)) definition_loops(cx);
}

void definition_loops(Reading& cx) {
  cx.reporter->fatal_error("definition loops.");
}

int expand_word(Reading& cx, char* buf, int n) {
  char text[kDefinitionSize];
  int kind = WORD;
  while (kind == WORD) {
    // scan_word has measured the word.
    assert(std::strlen(buf) == static_cast<std::size_t>(cx.chars.word_length));
    const DefinitionEntry* e = cx.defs.find_entry(buf, static_cast<std::size_t>(cx.chars.word_length));
    if (!e) break;
    if (e->text[0] == DEFINE_MARK) {
      if (!enter_define_straight(cx, n)) {
        getdef(cx, buf, n, text, kDefinitionSize);
        cx.defs.install_definition(buf, text);
      }
    } else {
      count_expansion(cx);
      cx.chars.push_back_text(e->text, e->text_length);
      if (cx.origins.markers) note_replacement_lines(cx, e->text);
    }
    kind = scan_token(cx, buf, n);
  }
  if (kind == WORD && (cx.chars.word_has_upper || !cx.chars.fast)) to_lower_case(buf);
  return kind;
}

void getdef(Reading& cx, char* name, int name_size, char* text, int text_size) {
  CharSource& src = cx.chars;
  char lookahead[kTokenSize];
  src.skip_blanks();
  bool parenthesised = scan_token(cx, lookahead, kTokenSize) == '(';
  if (!parenthesised) src.push_back_string(lookahead);
  src.skip_blanks();
  if (scan_token(cx, name, name_size) != WORD) cx.reporter->fatal_error("non-alphanumeric name.");
  src.skip_blanks();
  int kind = scan_token(cx, lookahead, kTokenSize);
  int stored = 0;
  if (!parenthesised) {
    // The text starts with the token after the name as the scanner gave it,
    // then runs on raw to a '#', a line end or the end of input.
    src.push_back_string(lookahead);
    int c;
    do {
      if (stored >= text_size) cx.reporter->fatal_error("definition too long.");
      c = src.get_char(&text[stored++]);
    } while (c != lexicon::kCommentByte && c != '\n' && c != END_OF_FILE);
    if (c == lexicon::kCommentByte || (c == '\n' && stored > 1)) src.push_back_char(c);
  } else {
    if (kind != ',') cx.reporter->fatal_error("missing comma in define.");
    int depth = 0;
    for (;;) {
      if (stored >= text_size) cx.reporter->fatal_error("definition too long.");
      int c = src.get_char(&text[stored++]);
      if (c == END_OF_FILE) cx.reporter->fatal_error("missing right paren.");
      // A line end inside the text is read here, not counted.
      if (c == '\n' && cx.include.include_level >= 0) ++cx.include.uncounted_lines[cx.include.include_level];
      if (c == '(') ++depth;
      if (c == ')' && --depth < 0) break;
    }
  }
  text[stored - 1] = 0;
}

}  // namespace ratfor
