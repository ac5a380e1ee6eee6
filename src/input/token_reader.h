// Token reader: the tokens that statement code sees. It acts on include
// statements, passes over the end of include files, and remembers the name
// that follows the word function.
//
// The fast half, inline here or at the end of token_reader.cc:
// read_token_fast is read_token with its common case inline: a token that is
// neither a word beginning with f or i nor the end of a file passes straight
// through. read_nonblank_token_fast
// takes blanks and a punctuation character straight from the input buffer
// while nothing is pushed back, and hands any other token to the chain.
//
// read_statement_start reads the first token of a statement straight from
// the input buffer while nothing is pushed back: it skips blanks, line ends
// and comments, and takes a brace, a semicolon, a word that reads as it
// stands, a defined name whose text is one such word, or a statement label
// that a blank ends; a word of up to six bytes that no name may be is
// folded as one 64-bit word, and any other word is left to
// read_statement_word, out of line. It hands over to
// the reading chain, having read nothing but blanks, line ends and comments,
// at anything else: a name with any other text, the words function and
// include, a word that may go on past the buffer or its length limit, a
// comment holding a byte that text mode changes or not ended in the buffer,
// any other first character. word_as_read is its test of a word, which the
// statement copiers share.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "input/lexicon.h"
#include "input/macros.h"
#include "input/reading.h"

namespace ratfor {

/// Opens `path` as an include file: null when it cannot be opened for reading
/// or is a file the run writes (with the reason in `why`, when given), else
/// the file is recorded as read. Every attempt to open an include file goes
/// through here.
std::unique_ptr<InputStream> open_include_file(Reading& cx, const std::string& path, std::string* why = nullptr);

/// The next token, blanks included, with includes and function names handled.
int read_token(Reading& cx, char* buf, int n);

/// read_token once its first expand_token has given `kind`.
int read_token_after(Reading& cx, char* buf, int n, int kind);

/// The next token that is not a blank.
int read_nonblank_token(Reading& cx, char* buf, int n);

/// Pushes back the token of `kind` and `text` that the reader returned, to be
/// read again. A line end is taken off the line count, as it counts again
/// when it is read again.
void push_back_token(Reading& cx, int kind, const char* text);

// The fast half.

/// The bytes that go on a word after its first letter, in lower case; 0 for
/// the others. A fast path scans a word and folds it in one pass with it.
struct WordFold {
  unsigned char table[256] = {};
  constexpr WordFold() {
    for (int c = 0; c < 256; ++c)
      if (kWordChars.table[c]) table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
};
inline constexpr WordFold kWordFold;

/// Bytes in lower case.
struct Lower {
  unsigned char table[256] = {};
  constexpr Lower() {
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
};
inline constexpr Lower kLower;

/// Scans the word whose first byte, a letter, is at p and writes it in
/// lower case at dst in one pass, through the tables `lower` (kLower's) and
/// `word_fold` (kWordFold's), which a caller may keep copies of beside its
/// own; the byte after the word is written as a 0. Returns the word's
/// length, or 0 when it may go on past `max` bytes (the end of the buffer
/// or the longest word).
inline int fold_word(const unsigned char* p, std::ptrdiff_t max, char* dst, const unsigned char* lower,
                     const unsigned char* word_fold) {
  dst[0] = static_cast<char>(lower[*p]);
  if (max < 2) return 0;
  std::ptrdiff_t i = 1;
  unsigned char c;
  do {
    c = word_fold[p[i]];
    dst[i] = static_cast<char>(c);
  } while (c && ++i < max);
  return c ? 0 : static_cast<int>(i);
}

/// The bytes that end a comment's scan: its line end, and the bytes that
/// text mode changes (CR, Ctrl-Z, the byte 255), which leave the comment
/// to the reading chain.
inline constexpr lexicon::ByteSet kCommentStops = lexicon::ByteSet::range(0, 256) - lexicon::kCommentBody;
static_assert(kCommentStops == lexicon::ByteSet{}.add('\n').add('\r').add(kCtrlZ).add(kEndByte),
              "comment_line_end compares with the four stops");
inline constexpr lexicon::ByteTable kCommentStopChars{kCommentStops};

/// The line end that ends the comment whose text runs from p, when it comes
/// before e and no other stop (kCommentStops) comes before it; null
/// otherwise. Sixteen bytes are compared at once where the build has SSE2,
/// while sixteen remain before e; the last ones one by one. Out of line, as
/// the copy loops that call it keep their registers.
const unsigned char* comment_line_end(const unsigned char* p, const unsigned char* e);

/// Moves p past blanks (' ') eight at a time, while eight bytes before e
/// remain: the result is the first byte that is no blank, or where fewer
/// than eight bytes remain; callers take the last ones, and tabs, one by one.
inline const unsigned char* skip_blank_blocks(const unsigned char* p, const unsigned char* e) {
  while (e - p >= 8) {
    uint64_t eight;
    std::memcpy(&eight, p, 8);
    const uint64_t others = eight ^ 0x2020202020202020u;
    if (others == 0) {
      p += 8;
      continue;
    }
    if constexpr (std::endian::native == std::endian::little) p += std::countr_zero(others) / 8;
    break;
  }
  return p;
}

/// The one test of whether a fast path may read straight from the input
/// buffer: the fast paths are on, the input has not ended and nothing is
/// pushed back. The stream to read, or null when the chain must read.
inline InputStream* straight_stream(Reading& cx) {
  return cx.include.include_level >= 0 ? cx.chars.straight() : nullptr;
}

/// read_token, with its common case inline.
inline int read_token_fast(Reading& cx, char* buf, int n) {
  if (cx.include.include_level < 0) return read_token(cx, buf, n);
  int kind = expand_token(cx, buf, n);
  if (kind != END_OF_FILE && (kind != WORD || !lexicon::may_be_acted_on(buf[0]))) return kind;
  return read_token_after(cx, buf, n, kind);
}

/// Bytes that scan as a token of their own, kind their value, and pass the
/// token reader unchanged: punctuation that is no operator, quote, comment,
/// word, number or line end.
inline constexpr lexicon::ByteTable kPlainSingles{lexicon::kPlainSingles};

/// read_nonblank_token, with its common case inline: blanks and then one
/// of kPlainSingles taken straight from the input buffer while nothing is
/// pushed back.
inline int read_nonblank_token_fast(Reading& cx, char* buf, int n) {
  if (InputStream* in = straight_stream(cx)) {
    in->skip_while(kBlankChars.table);
    const unsigned char* p = in->pos();
    if (p < in->limit() && kPlainSingles.table[*p]) {
      in->skip_to(p + 1);
      buf[0] = static_cast<char>(*p);
      buf[1] = 0;
      return *p;
    }
  }
  return read_nonblank_token(cx, buf, n);
}

/// Whether the token reader acts on a word of this lower-case text of
/// `length` characters: function, or include.
inline bool acted_on(const char* word, int length) {
  return lexicon::acted_on({word, static_cast<std::size_t>(length)});
}

/// The length of the shortest word the token reader acts on. The span
/// filters (spans.h) test it before acted_on as written out: the call of
/// word_acted_on in their word loops moved the condition copy's code
/// about, at 0.2% more instructions.
inline constexpr int kShortestActedOn = static_cast<int>(sizeof lexicon::kInclude - 1);
static_assert(sizeof lexicon::kFunction > sizeof lexicon::kInclude, "include is the shorter");

/// acted_on as the copy loops ask it: most words are shorter than both
/// and told by their length alone, with no call.
[[gnu::always_inline]] inline bool word_acted_on(const char* word, int length) {
  return length >= kShortestActedOn && acted_on(word, length);
}

/// The text the reading chain gives a word of `length` bytes at `p`: the
/// bytes themselves, or their lower-case form in `folded`; null when the
/// chain would do more with it (expand it, or act on function or include).
/// With `read_twice` the word is taken to be read, given back in lower case
/// and read again, so that form must not be defined either.
const char* word_as_read(const DefinitionTable& defs, const unsigned char* p, int length, bool read_twice,
                         char* folded);

/// The first token of a statement, as classify_statement reads it with
/// read_nonblank_token past line ends and comments, when it is a word that
/// reads as it stands, a brace, a semicolon, or a label's digits that a
/// blank or tab ends: its text goes to `buf` (kTokenSize bytes) and the
/// result is its kind. Otherwise 0, with only blanks, comments and line ends
/// (counted) read. A word of up to six bytes that may not be defined is
/// given in `word` as well, as its bytes in lower case in one little-endian
/// 64-bit word with 0 after them. At any other word the result is
/// kWordAhead, with what is before the word read: read_statement_word reads
/// it, out of line, so that the common paths here call nothing; at a comment
/// it is kCommentAhead in the same way, for skip_statement_comment.
int read_statement_start(Reading& cx, char* buf, uint64_t& word);

/// read_statement_start's result at a word it leaves to read_statement_word.
constexpr int kWordAhead = 256;
/// read_statement_start's result at a comment it leaves to
/// skip_statement_comment, with what is before the comment read.
constexpr int kCommentAhead = 257;
/// read_statement_word's result at a define statement it has read, with
/// the line end that ends it (counted): the next statement begins after it.
constexpr int kDefineRead = 258;

/// The comment that read_statement_start has left with kCommentAhead, up to
/// and with its line end (counted), and the blanks, line ends and comments
/// after it as read_statement_start would take them: true when the first is
/// read so, false with nothing read when the reading chain must read it (it
/// is not ended in the buffer, or holds a byte that text mode changes). A
/// comment after it that the chain must read is left unread. Out of line, so
/// that the statement start keeps no registers for it.
[[gnu::noinline]] bool skip_statement_comment(Reading& cx);

/// The word that read_statement_start has left with kWordAhead, as it reads
/// any other: WORD with its text in `buf`, or 0 with nothing read when the
/// reading chain must read it. A defined name whose text begins with a word
/// that reads as it stands gives that word, the rest of the text pushed
/// back over the byte that ended the name, as the chain leaves them. The
/// word define (a name whose text is the define mark) begins a statement
/// that is read here when it reads as it stands: 0 with it read, or
/// kDefineRead when blanks and a line end follow it in the buffer, read too.
/// With `defined`, any other defined name is left unread, its entry in
/// *defined, and the result is kDefinedAhead: read_statement_name reads it.
int read_statement_word(Reading& cx, char* buf, const DefinitionEntry** defined = nullptr);

/// read_statement_word's result at a defined name that it leaves unread.
constexpr int kDefinedAhead = 259;

/// The defined name of `def` that read_statement_word has left unread with
/// kDefinedAhead, as read_statement_word would have read it.
int read_statement_name(Reading& cx, char* buf, const DefinitionEntry& def);

}  // namespace ratfor
