// The fast path's byte tables, every one derived from the lexicon
// (input/lexicon.h) at compile time: how a token that begins with a byte is
// copied, the bytes that end a blank, a string or a number as they stand,
// the operators' texts, the bytes an increment holds as they stand. They
// are laid out for the copy loop's lookups; the rules are the lexicon's.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "input/lexicon.h"
#include "input/token_reader.h"
#include "input/tokens.h"

namespace ratfor::fast {

using lexicon::First;

/// How a token that begins with a byte is copied.
inline constexpr const First (&kFirst)[256] = lexicon::kFirstBytes.table;

inline constexpr int kWordMax = kTokenSize - 2;    ///< a word or a number stops at 130 characters
inline constexpr int kStringMax = kTokenSize - 1;  ///< a string holds 131, both quotes included

/// The control byte that classes as a digit: a number goes on over it.
inline constexpr unsigned char kDigitByte = lexicon::kDigitByte;

/// A ByteSet as 256 bools.
using lexicon::ByteTable;

/// Digits 0-9.
inline constexpr lexicon::ByteSet kDigitSet = lexicon::ByteSet::range('0', 10);
inline constexpr ByteTable kDigits{kDigitSet};

/// Bytes after a blank that end its token as they stand: all but blanks,
/// tabs, the comment byte, the line end and the bytes that text mode
/// changes (a CR may begin a line end, and a file's end byte ends the file,
/// whose end an include file reads as a line end).
inline constexpr ByteTable kEndsBlank{lexicon::kEndsBlank};

/// Bytes that a quoted string copied here may not hold: those that end it
/// early, join a line or change in text mode, and NUL, which ends its text.
inline constexpr lexicon::ByteSet kJoinsLine = [] {
  lexicon::ByteSet s;
  for (const lexicon::Single& t : lexicon::kSingles)
    if (t.role == lexicon::Role::kUnderscore) s.add(static_cast<unsigned char>(t.byte));
  return s;
}();
inline constexpr ByteTable kStringStops{(lexicon::ByteSet::range(0, 256) - lexicon::kPlainBytes) | kJoinsLine |
                                        lexicon::ByteSet{}.add(static_cast<unsigned char>(lexicon::kLineEndByte)).add(0)};

/// Bytes that end a word or a number for sure in a condition.
inline constexpr ByteTable kEndsConditionWord{lexicon::kEndsConditionWord};

/// The operators that double (&& is &).
inline constexpr ByteTable kDoubles{lexicon::kDoublingBytes};

/// The operators' texts, padded to 8 bytes, by first byte and whether a '='
/// follows: kOperatorTexts.op[c][equals].
using lexicon::OperatorText;
inline constexpr const auto& kOperatorTexts = lexicon::kOperatorTexts;
/// The same as 64-bit words, the width in the top byte.
inline constexpr const auto& kOperatorWords = lexicon::kOperatorWords;

/// Whether a token that begins with `c` continues a statement past a line end.
constexpr bool continues_statement(unsigned char c) { return lexicon::kContinuesBytes.has(c); }

/// The byte tables of the copy loop side by side, so that one base address
/// serves them all.
struct CopyTables {
  First first[256] = {};
  unsigned char lower[256] = {};
  unsigned char word_fold[256] = {};
  bool ends_blank[256] = {};
  bool digit[256] = {};
  bool continues[256] = {};  ///< continues_statement
  constexpr CopyTables() {
    for (int c = 0; c < 256; ++c) {
      first[c] = kFirst[c];
      lower[c] = kLower.table[c];
      word_fold[c] = kWordFold.table[c];
      ends_blank[c] = kEndsBlank.table[c];
      digit[c] = kDigits.table[c];
      continues[c] = continues_statement(static_cast<unsigned char>(c));
    }
  }
};
inline constexpr CopyTables kCopy;

/// Value of a byte as a digit of a radix number; 99 when it is none, and
/// kChangesInText for the bytes that read otherwise in text mode.
inline constexpr unsigned char kChangesInText = 100;
struct RadixDigits {
  unsigned char table[256] = {};
  constexpr RadixDigits() {
    for (int c = 0; c < 256; ++c) table[c] = lexicon::kPlainBytes.has(static_cast<unsigned char>(c)) ? 99 : kChangesInText;
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<unsigned char>(c - '0');
    for (int c = 'a'; c <= 'z'; ++c) table[c] = table[c - 'a' + 'A'] = static_cast<unsigned char>(c - 'a' + 10);
  }
};
inline constexpr RadixDigits kRadixDigits;

/// For each first byte, a bit per length of the keywords that begin with it.
struct KeywordStarts {
  uint8_t lengths[256] = {};
  constexpr KeywordStarts() {
    for (const lexicon::Keyword& k : lexicon::kKeywords)
      lengths[static_cast<unsigned char>(k.word[0])] |= static_cast<uint8_t>(1u << k.word.size());
  }
};
inline constexpr KeywordStarts kKeywordStarts;

/// The kind of a statement that begins with a word of this lower-case text
/// and `n` characters, of which eight bytes may be read: a keyword's, or
/// STMT_OTHER. Most words are told apart by their first byte and length.
inline int statement_keyword(const char* w, int n) {
  if (n > 7 || !(kKeywordStarts.lengths[static_cast<unsigned char>(w[0])] >> n & 1)) return STMT_OTHER;
  return lexicon::keyword_kind_at(w, n);
}

}  // namespace ratfor::fast
