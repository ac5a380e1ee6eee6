// Token scanner: one switch over the lexicon's class of the first character
// of a token. The inline fast path in scanner.h takes the first character
// straight from the buffer and comes here for everything but one-character
// tokens. The byte tables and the operators' texts are the lexicon's.
#include "input/scanner.h"

#include <cstdint>

#include "input/lexicon.h"
#include "input/origin.h"
#include "input/text.h"

namespace ratfor {

namespace {

inline bool is_word_char(int c) { return kWordChars.table[static_cast<unsigned char>(c)]; }

inline bool is_upper(unsigned char c) { return static_cast<unsigned char>(c - 'A') < 26; }

// Fast paths for when nothing is pushed back: a run of characters of one
// class is taken straight from the stream's buffer. Such runs never hold the
// bytes that text mode changes, so they read exactly as get_char would.

// Takes the characters of a word from the buffer into buf[i..max-1]; notes
// in `upper` whether one of them is a capital.
int take_word(InputStream& s, char* buf, int i, int max, bool* upper) {
  const unsigned char* p = s.pos();
  const unsigned char* stop = s.limit();
  if (stop - p > max - i) stop = p + (max - i);
  bool up = false;
  while (p < stop && kWordChars.table[*p]) {
    up |= is_upper(*p);
    buf[i++] = static_cast<char>(*p++);
  }
  s.skip_to(p);
  *upper |= up;
  return i;
}

// Bytes that read as themselves: all but those that text mode changes.
constexpr lexicon::ByteTable kPlain{lexicon::kPlainBytes};

// Bytes that end a blank token as they are: not a blank, a comment or a line
// end, and read as themselves.
constexpr lexicon::ByteTable kEndsBlank{lexicon::kEndsBlank};

// Bytes that may stand in a comment's body in the buffer: all but the line
// end and the bytes that text mode changes.
constexpr lexicon::ByteTable kCommentChars{lexicon::kCommentBody};

// Reads and drops characters up to and including the next line end; returns
// NEWLINE, or END_OF_FILE when the input ends first.
int skip_comment(CharSource& src) {
  char c;
  for (;;) {
    if (InputStream* in = src.straight()) in->skip_while(kCommentChars.table);
    int k = src.get_char(&c);
    if (k == '\n') return NEWLINE;
    if (k == END_OF_FILE) return END_OF_FILE;
  }
}

// Adds `n` to the lines of the current file that the line count leaves out.
void add_uncounted(Reading& cx, int n) {
  if (cx.include.include_level >= 0) cx.include.uncounted_lines[cx.include.include_level] += n;
}

// Ends a string that reached its last position without its closing quote.
void cut_string(Reading& cx, char* buf, int last, char quote) {
  cx.reporter->syntax_error("missing quote.");
  buf[last] = quote;
  buf[last + 1] = 0;
  cx.chars.push_back_char('\n');
  if (cx.origins.markers) note_replacement_lines(cx, "\n");  // a line end the file does not hold
  cx.reporter->syntax_error("token too long.");
}

int scan_string(Reading& cx, char* buf, int n, char quote) {
  CharSource& src = cx.chars;
  const int last = n - 2;  // the last position a character may take
  for (int i = 1;; ++i) {
    int c = src.get_char(&buf[i]);
    if (c == '_') {
      char next;
      const bool supplied_before = src.stream->supplied_line_end();
      int d = src.get_char(&next);
      if (d == '\n') {
        // A joined line: the first character after the line ends and blanks
        // takes the underscore's place as it is, tested for nothing. The
        // line ends are not counted. The one an include file supplies for
        // its last line is none of the file's lines: the end is on that line.
        int joined = 1;
        do {
          c = src.get_char(&buf[i]);
          joined += c == '\n';
        } while (c == '\n' || c == ' ' || c == '\t');
        add_uncounted(cx, joined - (src.stream->supplied_line_end() != supplied_before));
        if (i < last) continue;
        if (c == quote) break;  // the closing quote in the last place
        cut_string(cx, buf, last, quote);
        return quote;
      }
      src.push_back_char(d);
    } else if (c == quote) {
      buf[i + 1] = 0;
      return quote;
    } else if (c == '\n' || c == END_OF_FILE) {
      buf[i] = quote;
      buf[i + 1] = 0;
      cx.reporter->syntax_error("missing quote.");
      src.push_back_char('\n');
      if (c == END_OF_FILE && cx.origins.markers) note_replacement_lines(cx, "\n");  // one the file does not hold
      if (i == last) cx.reporter->syntax_error("token too long.");
      return quote;
    }
    if (i == last) {
      cut_string(cx, buf, last, quote);
      return quote;
    }
  }
  buf[last + 1] = 0;
  return quote;
}

}  // namespace

int scan_relational(Reading& cx, char* buf) {
  CharSource& src = cx.chars;
  const unsigned char c = static_cast<unsigned char>(buf[0]);
  int d = src.get_char(&buf[1]);
  // && and || are one operator each, the same as & and |.
  if (lexicon::kDoublingBytes.has(c) && d == c) d = src.get_char(&buf[1]);
  const bool equals = d == '=';
  if (!equals) src.push_back_char(d);
  const lexicon::OperatorText& text = lexicon::kOperatorTexts.op[c][equals];
  for (int i = 0; i < text.width; ++i) buf[i] = text.text[i];
  buf[text.width] = 0;
  return text.width - 1;
}

int scan_blank(Reading& cx, char* buf) {
  CharSource& src = cx.chars;
  char scratch;
  int k;
  if (src.reads_straight()) {
    src.stream->skip_while(kBlankChars.table);
    const unsigned char* p = src.stream->pos();
    if (p < src.stream->limit() && kEndsBlank.table[*p]) {
      src.stream->skip_to(p + 1);
      src.push_back_char(*p);
      buf[0] = ' ';
      buf[1] = 0;
      return BLANK;
    }
  }
  do {
    k = src.get_char(&scratch);
  } while (k == ' ' || k == '\t');
  if (k == lexicon::kCommentByte) k = skip_comment(src) == NEWLINE ? '\n' : END_OF_FILE;
  buf[1] = 0;
  if (k == '\n') {
    buf[0] = '\n';
    ++cx.include.line_number[cx.include.include_level];
    return NEWLINE;
  }
  src.push_back_char(k);
  buf[0] = ' ';
  return BLANK;
}

int scan_word(Reading& cx, char* buf, int n, int c) {
  CharSource& src = cx.chars;
  int i = 1;
  bool upper = is_upper(static_cast<unsigned char>(c));
  if (src.reads_straight()) {
    i = take_word(*src.stream, buf, i, n - 2, &upper);
    const unsigned char* p = src.stream->pos();
    if (i < n - 2 && p < src.stream->limit() && kPlain.table[*p]) {
      src.stream->skip_to(p + 1);
      src.push_back_char(*p);
      buf[i] = 0;
      src.word_has_upper = upper;
      src.word_length = i;
      return WORD;
    }
  }
  while (i < n - 2) {
    int d = src.get_char(&buf[i]);
    if (!is_word_char(d)) {
      src.push_back_char(d);
      break;
    }
    upper |= is_upper(static_cast<unsigned char>(d));
    ++i;
  }
  buf[i] = 0;
  src.word_has_upper = upper;
  src.word_length = i;
  return WORD;
}

int scan_token_slow(Reading& cx, char* buf, int n) {
  int c = cx.chars.get_char(&buf[0]);
  return scan_rest(cx, buf, n, c);
}

int scan_rest(Reading& cx, char* buf, int n, int c) {
  CharSource& src = cx.chars;
  int kind;
  switch (lexicon::class_of(static_cast<unsigned char>(c))) {
    case lexicon::Class::kBlank:
      return scan_blank(cx, buf);
    case lexicon::Class::kComment:
      kind = skip_comment(src);
      buf[0] = kind == NEWLINE ? '\n' : static_cast<char>(END_OF_FILE);
      buf[1] = 0;
      break;
    case lexicon::Class::kQuote:
      return scan_string(cx, buf, n, static_cast<char>(c));
    case lexicon::Class::kOperator:
      scan_relational(cx, buf);
      return c;
    case lexicon::Class::kLetter:
    case lexicon::Class::kLetterControl:
      return scan_word(cx, buf, n, c);
    case lexicon::Class::kDigit:
    case lexicon::Class::kDigitControl: {
      int16_t value = static_cast<int16_t>(static_cast<signed char>(c) - '0');
      int i = 1;
      int d = 0;
      bool limited = true;
      while (i < n - 2) {
        d = src.get_char(&buf[i]);
        if (char_class(d) != DIGIT) {
          limited = false;
          break;
        }
        value = static_cast<int16_t>(value * 10 + (static_cast<signed char>(d) - '0'));
        ++i;
      }
      if (!limited && d == '%' && value >= 2 && value <= 36) {
        int radix = value;
        int16_t result = 0;
        char scratch;
        for (;;) {
          int e = src.get_char(&scratch);
          int v = radix_digit(e);
          if (v >= radix) {
            src.push_back_char(e);
            break;
          }
          result = static_cast<int16_t>(result * radix + v);
        }
        int_to_text(result, buf, n);
        return DIGIT;
      }
      if (!limited) src.push_back_char(d);
      buf[i] = 0;
      return DIGIT;
    }
    default:  // a token of its own, or the line end
      buf[1] = 0;
      kind = static_cast<signed char>(c);
      if (c == '\n') kind = NEWLINE;
      // The byte 3 is a token of its own whose kind is WORD's code: the
      // definitions look it up as a word of one byte.
      if (kind == WORD) {
        src.word_length = 1;
        src.word_has_upper = false;
      }
      break;
  }
  if (buf[0] == '\n') ++cx.include.line_number[cx.include.include_level];
  return kind;
}

}  // namespace ratfor
