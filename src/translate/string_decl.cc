// string declarations.
#include "translate/string_decl.h"

#include <cstring>

#include "context.h"
#include "input/token_reader.h"
#include "translate/fast/tables.h"
#include "translate/fast/token_ends.h"

namespace ratfor {

namespace {

bool is_quote(char c) { return c == '\'' || c == '"'; }

// Characters of a text: between the quotes of a quoted one, else all of it.
void text_characters(const char* text, const char** first, int* count) {
  int length = static_cast<int>(std::strlen(text));
  if (is_quote(text[0])) {
    *first = text + 1;
    *count = length >= 2 ? length - 2 : 0;
  } else {
    *first = text;
    *count = length;
  }
}

// The text of a data statement, gathered in pieces that go to the line
// together: the line continues them as it would one character at a time.
struct DataText {
  explicit DataText(Output& o) : out(o) {}
  Output& out;
  char text[512];
  int length = 0;

  // Room for `n` more bytes (at most 256).
  char* room(int n) {
    if (length + n > static_cast<int>(sizeof text)) flush();
    return text + length;
  }
  // Takes the bytes written up to `end`.
  void took(const char* end) { length = static_cast<int>(end - text); }
  void flush() {
    out.out_text(text, length);
    length = 0;
  }
};

// Writes the decimal digits of `value` (0 or more, below 100000) at dst,
// and up to three bytes after them; returns their end. Below 1000, the
// most common, they are one copy of four bytes.
char* put_decimal(char* dst, int value) {
  if (value < 1000) {
    const int skip = value < 10 ? 2 : value < 100 ? 1 : 0;
    std::memcpy(dst, kDigitTriples.text + 4 * value + skip, 4);
    return dst + 3 - skip;
  }
  char digits[8];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (n > 0) *dst++ = digits[--n];
  return dst;
}

// read_nonblank_token of a string statement's token into `buf` (`n`
// bytes), its common forms taken straight from the input buffer while
// nothing is pushed back: a punctuation character of its own, a word that
// reads as it stands (no defined name, nor function or include), a number
// that is no radix number, a quoted string that needs nothing of the chain.
// Any other token, and one that may run past the buffer or the token's
// room, is read through the chain, the blanks before it taken.
int read_string_token(Context& cx, char* buf, int n) {
  using fast::kDigits;
  using lexicon::First;
  InputStream* const in = straight_stream(cx);
  if (!in) return read_nonblank_token(cx, buf, n);
  in->skip_while(kBlankChars.table);
  const unsigned char* const p = in->pos();
  const unsigned char* const e = in->limit();
  if (p >= e) return read_nonblank_token(cx, buf, n);
  const unsigned char* q = nullptr;
  int kind = 0;
  switch (lexicon::kFirstBytes.table[*p]) {
    case First::kLetter: {
      // The chain stops a word at n - 2 bytes: one that ends before is whole.
      const std::ptrdiff_t max = e - p > n - 2 ? n - 2 : e - p;
      const int length = fold_word(p, max, buf, kLower.table, kWordFold.table);
      if (!length || cx.defs.may_be_entered(*p, static_cast<std::size_t>(length)) || word_acted_on(buf, length))
        return read_nonblank_token(cx, buf, n);
      in->skip_to(p + length);
      return WORD;
    }
    case First::kDigit:
      if (n < kTokenSize) break;
      q = fast::run_end(p, e, kDigits.table, fast::kWordMax);
      if (!q || *q == '%' || *q == fast::kDigitByte) break;
      kind = DIGIT;
      break;
    case First::kQuote:
      if (n < kTokenSize) break;
      q = fast::string_end(p, e);
      kind = *p;
      break;
    default:
      if (!kPlainSingles.table[*p]) break;
      q = p + 1;
      kind = *p;
      break;
  }
  if (!q || !kind) return read_nonblank_token(cx, buf, n);
  const std::size_t length = static_cast<std::size_t>(q - p);
  std::memcpy(buf, p, length);
  buf[length] = 0;
  in->skip_to(q);
  return kind;
}

}  // namespace

void translate_string(Context& cx) {
  Output& out = cx.out;
  char name[kNameSize] = {};  // copied whole into the data statement
  char text[kTokenSize];
  if (read_string_token(cx, name, kNameSize) != WORD) cx.reporter->syntax_error("missing string name.");

  // The size as written: its leading decimal digits, without leading zeros.
  char size[kTokenSize] = "";
  bool size_given = false;
  if (read_string_token(cx, text, kTokenSize) == '(') {
    size_given = true;
    read_string_token(cx, text, kTokenSize);
    const char* digits = text;
    while (*digits == '0') ++digits;
    int n = 0;
    while (digits[n] >= '0' && digits[n] <= '9') ++n;
    if (digits[n] != 0) cx.reporter->syntax_error("invalid string size.");
    if (n == 0) {
      std::strcpy(size, "0");
    } else {
      std::memcpy(size, digits, static_cast<std::size_t>(n));
      size[n] = 0;
    }
    if (read_string_token(cx, text, kTokenSize) != ')')
      cx.reporter->syntax_error("missing right paren.");
    else
      read_string_token(cx, text, kTokenSize);
  }

  const char* chars;
  int n;
  text_characters(text, &chars, &n);
  int elements = n + 1;

  out.out_tab();
  out.out_literal("integer ");
  out.out_string(name);
  out.out_char('(');
  if (size_given)
    out.out_string(size);
  else
    out.out_number(elements);
  out.out_char(')');
  out.out_line_end();

  out.out_tab();
  out.out_literal("data ");
  DataText data(out);
  const int name_length = static_cast<int>(std::strlen(name));
  // The name and its '(' in one copy of fixed size: sixteen bytes of the
  // buffer, mostly, else the whole of it.
  static_assert(kNameSize >= 16, "sixteen bytes of the name's buffer may be copied");
  name[name_length] = '(';
  const bool short_name = name_length < 16;
  for (int i = 1; i <= elements; ++i) {
    char* at = data.room(kNameSize + 16);
    if (short_name)
      std::memcpy(at, name, 16);
    else
      std::memcpy(at, name, kNameSize);
    at += name_length + 1;
    at = put_decimal(at, i);
    *at++ = ')';
    *at++ = i < elements ? ',' : '/';
    data.took(at);
  }
  for (int i = 0; i < n; ++i) {
    char* at = put_decimal(data.room(8), static_cast<unsigned char>(chars[i]));
    *at++ = ',';
    data.took(at);
  }
  data.flush();
  cx.chars.push_back_string("EOS/");
  // The data line is the string's, whatever lines its text ran over.
  if (cx.origins.markers) cx.origins.kept = true;
}

}  // namespace ratfor
