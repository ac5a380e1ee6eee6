// Lexicon: the language's characters and tokens, written once. Each byte's
// class, the operators with their dotted texts, the single-byte tokens, the
// keywords with their statement kinds, the words the token reader acts on
// and the bytes that end a file are entries of the lists below; every table
// that the scanner, the keyword lookup, the statement copier and the fast
// paths consult is derived from these lists at compile time, so that adding
// an operator or a keyword is one entry here (and a case file).
//
// What the fast paths take from here: kFirstBytes (how a token is copied by
// its first byte), kOperatorTexts and kOperatorWords (the dotted texts),
// kOperatorBytes, kDoublingBytes, kContinuesBytes, kEndsBlank and
// kEndsConditionWord (byte sets, to build tables with ByteTable and to check
// vector filters against with ByteSet::where), keyword_kind_at (a keyword by
// its word) and acted_on (function and include).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string_view>

#include "input/tokens.h"

namespace ratfor {

// Statement kinds: what the first token of a statement makes of it.
constexpr int STMT_BREAK = 4;
constexpr int STMT_LABEL = 5;
constexpr int STMT_DO = 6;
constexpr int STMT_ELSE = 7;
constexpr int STMT_FOR = 8;
constexpr int STMT_IF = 9;
constexpr int STMT_NEXT = 10;
constexpr int STMT_OTHER = 11;
constexpr int STMT_REPEAT = 12;
constexpr int STMT_UNTIL = 13;
constexpr int STMT_WHILE = 14;
constexpr int STMT_RETURN = 15;
constexpr int STMT_STRING = 18;
constexpr int STMT_SWITCH = 19;
/// case and default: keywords only where a statement begins directly inside
/// a switch's braces, ordinary words (STMT_OTHER) elsewhere.
constexpr int STMT_CASE = 20;
constexpr int STMT_DEFAULT = 21;
/// The semicolon, the braces and the end of input stand for themselves.
constexpr int STMT_SEMICOLON = ';';
constexpr int STMT_LEFT_BRACE = '{';
constexpr int STMT_RIGHT_BRACE = '}';

namespace lexicon {

// ---------------------------------------------------------------------------
// The entries.

/// An operator: a byte of its own that the scanner completes and writes in
/// its Fortran form. The token's kind is its first byte.
struct Operator {
  char first;               ///< its byte, and its token's kind
  std::string_view alone;   ///< its text when no '=' follows ("=" for the lone =)
  std::string_view equals;  ///< its text when a '=' follows, which it takes
  bool doubles;             ///< a second one of it is taken too (&& is &)
  bool continues;           ///< a statement goes on past a line end after it
};

/// The operators.
inline constexpr Operator kOperators[] = {
    {'>', ".gt.", ".ge.", false, false},
    {'<', ".lt.", ".le.", false, false},
    {'~', ".not.", ".ne.", false, false},
    {'!', ".not.", ".ne.", false, true},
    {'^', ".not.", ".ne.", false, false},
    {'=', "=", ".eq.", false, true},
    {'&', ".and.", ".and.", true, true},
    {'|', ".or.", ".or.", true, true},
};

/// What a single-byte token is to the statement copiers.
enum class Role : uint8_t {
  kPlain,       ///< copied as it is
  kContinues,   ///< copied as it is; a statement goes on past a line end after it
  kOpen,        ///< '(': continues, and counts parentheses
  kClose,       ///< ')': counts parentheses
  kSemicolon,   ///< ends a statement
  kBrace,       ///< opens or closes a compound statement
  kUnderscore,  ///< joins a line to the next one; continues
};

/// A punctuation byte that scans as a token of its own, its kind its value,
/// and passes the token reader unchanged.
struct Single {
  char byte;
  Role role;
};

/// The single-byte tokens the copiers know. Other bytes that make no other
/// token (a period, a dollar, a backslash, bytes from 127 on) scan as tokens
/// of their own too, but the reading chain's fast half leaves them alone.
inline constexpr Single kSingles[] = {
    {'(', Role::kOpen},      {')', Role::kClose},     {',', Role::kContinues},  {';', Role::kSemicolon},
    {'{', Role::kBrace},     {'}', Role::kBrace},     {'+', Role::kContinues},  {'-', Role::kContinues},
    {'*', Role::kContinues}, {'/', Role::kPlain},     {'%', Role::kPlain},      {':', Role::kPlain},
    {'[', Role::kPlain},     {']', Role::kPlain},     {'@', Role::kPlain},      {'?', Role::kPlain},
    {'_', Role::kUnderscore},
};

/// A keyword: a word that begins a statement of its own kind.
struct Keyword {
  std::string_view word;
  int kind;
};

/// The keywords, at most seven letters each.
inline constexpr Keyword kKeywords[] = {
    {"break", STMT_BREAK},
    {"do", STMT_DO},
    {"else", STMT_ELSE},
    {"for", STMT_FOR},
    {"if", STMT_IF},
    {"next", STMT_NEXT},
    {"repeat", STMT_REPEAT},
    {"return", STMT_RETURN},
    {"string", STMT_STRING},
    {"until", STMT_UNTIL},
    {"while", STMT_WHILE},
    {"switch", STMT_SWITCH},
    {"case", STMT_CASE},
    {"default", STMT_DEFAULT},
};

/// The word whose following name the token reader remembers.
inline constexpr char kFunction[] = "function";
/// The word whose following name the token reader reads as a file.
inline constexpr char kInclude[] = "include";

/// The quotes that open and close a string.
inline constexpr char kQuotes[] = {'\'', '"'};
/// The byte that begins a comment, which reads as its line end.
inline constexpr char kCommentByte = '#';
/// Blanks: a run of them is one blank token.
inline constexpr char kBlanks[] = {' ', '\t'};
/// The line end.
inline constexpr char kLineEndByte = '\n';
/// The byte that text mode reads, before a line end, as that line end.
inline constexpr unsigned char kCarriageReturn = '\r';
/// The bytes that end a file, whatever follows them.
inline constexpr unsigned char kFileEnds[] = {kCtrlZ, kEndByte};
/// The control byte that classes as a letter, and the one that classes as a
/// digit: each scans as a word or a number of its own.
inline constexpr unsigned char kLetterByte = 1;
inline constexpr unsigned char kDigitByte = 2;
/// Bytes that go on a word after its first letter, besides letters and digits.
inline constexpr char kWordTail[] = {'_', '$', '.'};

// ---------------------------------------------------------------------------
// Derived: what a byte is.

/// What a token that begins with a byte is.
enum class Class : uint8_t {
  kSingle,         ///< a token of its own, its kind the byte's signed value
  kLetter,         ///< a-z, A-Z: a word
  kDigit,          ///< 0-9: a number
  kBlank,          ///< a blank or a tab
  kLineEnd,        ///< the line end
  kQuote,          ///< a quoted string
  kComment,        ///< a comment
  kOperator,       ///< one of kOperators
  kLetterControl,  ///< the control byte 1: a word, as a letter would begin
  kDigitControl,   ///< the control byte 2: a number, as a digit would begin
  kTextMode,       ///< a carriage return: text mode may make it a line end
  kFileEnd,        ///< one of kFileEnds
};

/// A set of bytes, as four 64-bit words: the constants of byte filters.
struct ByteSet {
  uint64_t bits[4] = {};
  constexpr bool has(unsigned char c) const { return bits[c >> 6] >> (c & 63) & 1; }
  constexpr ByteSet& add(unsigned char c) {
    bits[c >> 6] |= uint64_t{1} << (c & 63);
    return *this;
  }
  /// The `count` bytes from `first` on.
  static constexpr ByteSet range(unsigned char first, int count) {
    ByteSet s;
    for (int c = first; c < first + count && c < 256; ++c) s.add(static_cast<unsigned char>(c));
    return s;
  }
  /// The bytes for which `pred` holds: ByteSet::where(filter) == kSomeSet,
  /// in a static_assert, checks a filter written out as range tests.
  static constexpr ByteSet where(auto pred) {
    ByteSet s;
    for (int c = 0; c < 256; ++c)
      if (pred(static_cast<unsigned char>(c))) s.add(static_cast<unsigned char>(c));
    return s;
  }
  /// The bytes of `text`.
  static constexpr ByteSet of(std::string_view text) {
    ByteSet s;
    for (char c : text) s.add(static_cast<unsigned char>(c));
    return s;
  }
  constexpr ByteSet operator|(const ByteSet& o) const {
    ByteSet s;
    for (int i = 0; i < 4; ++i) s.bits[i] = bits[i] | o.bits[i];
    return s;
  }
  constexpr ByteSet operator-(const ByteSet& o) const {
    ByteSet s;
    for (int i = 0; i < 4; ++i) s.bits[i] = bits[i] & ~o.bits[i];
    return s;
  }
  constexpr bool operator==(const ByteSet& o) const = default;
};

/// A ByteSet as 256 bools, for lookups in loops (and for skip_while).
struct ByteTable {
  bool table[256] = {};
  constexpr explicit ByteTable(const ByteSet& s) {
    for (int c = 0; c < 256; ++c) table[c] = s.has(static_cast<unsigned char>(c));
  }
};

/// The index in kOperators of the operator that begins with `c`, or -1.
/// (Indices, not pointers, in what is evaluated at compile time: the
/// sanitizer build cannot compare pointers there.)
constexpr int operator_index(unsigned char c) {
  for (int i = 0; i < static_cast<int>(std::size(kOperators)); ++i)
    if (static_cast<unsigned char>(kOperators[i].first) == c) return i;
  return -1;
}

/// The index in kSingles of the single-byte token `c`, or -1.
constexpr int single_index(unsigned char c) {
  for (int i = 0; i < static_cast<int>(std::size(kSingles)); ++i)
    if (static_cast<unsigned char>(kSingles[i].byte) == c) return i;
  return -1;
}

/// The operator that begins with `c`, or null.
inline const Operator* operator_of(unsigned char c) {
  const int i = operator_index(c);
  return i < 0 ? nullptr : &kOperators[i];
}

/// The single-byte token entry of `c`, or null.
inline const Single* single_of(unsigned char c) {
  const int i = single_index(c);
  return i < 0 ? nullptr : &kSingles[i];
}

namespace detail {

constexpr bool in(unsigned char c, const auto& list) {
  for (auto b : list)
    if (static_cast<unsigned char>(b) == c) return true;
  return false;
}

constexpr Class class_of(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return Class::kLetter;
  if (c >= '0' && c <= '9') return Class::kDigit;
  if (in(c, kBlanks)) return Class::kBlank;
  if (c == static_cast<unsigned char>(kLineEndByte)) return Class::kLineEnd;
  if (in(c, kQuotes)) return Class::kQuote;
  if (c == static_cast<unsigned char>(kCommentByte)) return Class::kComment;
  if (operator_index(c) >= 0) return Class::kOperator;
  if (c == kLetterByte) return Class::kLetterControl;
  if (c == kDigitByte) return Class::kDigitControl;
  if (c == kCarriageReturn) return Class::kTextMode;
  if (in(c, kFileEnds)) return Class::kFileEnd;
  return Class::kSingle;
}

// The value of `f` for each of the 256 bytes, worked out at compile time.
template <class T, T (*f)(unsigned char)>
struct TableOf {
  T table[256] = {};
  constexpr TableOf() {
    for (int c = 0; c < 256; ++c) table[c] = f(static_cast<unsigned char>(c));
  }
};

}  // namespace detail

/// Each byte's class.
inline constexpr detail::TableOf<Class, detail::class_of> kClasses;

/// The class of byte `c`.
constexpr Class class_of(unsigned char c) { return kClasses.table[c]; }

namespace detail {

constexpr bool continues_byte(unsigned char c) {
  if (const int i = operator_index(c); i >= 0) return kOperators[i].continues;
  if (const int i = single_index(c); i >= 0) {
    const Role r = kSingles[i].role;
    return r == Role::kContinues || r == Role::kOpen || r == Role::kUnderscore;
  }
  return false;
}

}  // namespace detail

/// The bytes whose tokens continue a statement past a line end: , + - * (
/// _ and the operators that say so.
inline constexpr ByteSet kContinuesBytes = [] {
  ByteSet s;
  for (int c = 0; c < 256; ++c)
    if (detail::continues_byte(static_cast<unsigned char>(c))) s.add(static_cast<unsigned char>(c));
  return s;
}();

/// kContinuesBytes as a table.
inline constexpr ByteTable kContinuesTable{kContinuesBytes};

/// Whether a statement goes on past a line end after a token of `kind` (a
/// token kind: a byte's signed value, or WORD, DIGIT, NEWLINE, BLANK, whose
/// values are bytes that continue nothing).
constexpr bool continues_line(int kind) { return static_cast<unsigned>(kind) < 256 && kContinuesTable.table[kind]; }
static_assert(!kContinuesBytes.has(WORD) && !kContinuesBytes.has(DIGIT) && !kContinuesBytes.has(NEWLINE) &&
              !kContinuesBytes.has(BLANK));

/// Bytes that read as themselves in text mode: all but kCarriageReturn and
/// kFileEnds.
inline constexpr ByteSet kPlainBytes = [] {
  ByteSet s = ByteSet::range(0, 256);
  s = s - ByteSet{}.add(kCarriageReturn);
  for (unsigned char c : kFileEnds) s = s - ByteSet{}.add(c);
  return s;
}();

/// Blanks and tabs.
inline constexpr ByteSet kBlankBytes = ByteSet::of({kBlanks, std::size(kBlanks)});

/// Bytes that end a blank token where they stand, when read straight from
/// a buffer: a plain byte that no blank, comment or line end is.
inline constexpr ByteSet kEndsBlank = kPlainBytes - kBlankBytes - ByteSet{}.add(kCommentByte).add(kLineEndByte);

/// Bytes that may stand in a comment's body read straight from a buffer:
/// plain bytes but the line end, which ends it.
inline constexpr ByteSet kCommentBody = kPlainBytes - ByteSet{}.add(kLineEndByte);

/// The first bytes of kOperators.
inline constexpr ByteSet kOperatorBytes = [] {
  ByteSet s;
  for (const Operator& op : kOperators) s.add(static_cast<unsigned char>(op.first));
  return s;
}();

/// The operators that double (&& is &).
inline constexpr ByteSet kDoublingBytes = [] {
  ByteSet s;
  for (const Operator& op : kOperators)
    if (op.doubles) s.add(static_cast<unsigned char>(op.first));
  return s;
}();

/// Single-byte tokens that the reading chain's fast half may take as they
/// are: kSingles but the underscore.
inline constexpr ByteSet kPlainSingles = [] {
  ByteSet s;
  for (const Single& t : kSingles)
    if (t.role != Role::kUnderscore) s.add(static_cast<unsigned char>(t.byte));
  return s;
}();

/// Bytes that go on a word after its first letter: letters, digits, the
/// control bytes that class as them, and kWordTail.
inline constexpr ByteSet kWordBytes = [] {
  ByteSet s;
  for (int c = 0; c < 256; ++c) {
    const Class k = class_of(static_cast<unsigned char>(c));
    if (k == Class::kLetter || k == Class::kDigit || k == Class::kLetterControl || k == Class::kDigitControl ||
        detail::in(static_cast<unsigned char>(c), kWordTail))
      s.add(static_cast<unsigned char>(c));
  }
  return s;
}();

/// Bytes that end a word or a number for sure in a condition: the bytes
/// from 3 to 32 (blanks, the line end and the other control bytes but those
/// that class as letter and digit), the operators, and the punctuation
/// that ends a condition's words: ( ) * + , - / ;.
inline constexpr ByteSet kEndsConditionWord =
    ByteSet::range(3, ' ' - 2) | kOperatorBytes | ByteSet::of("()*+,-/;");

// ---------------------------------------------------------------------------
// Derived: the operators' texts.

/// An operator's text padded to 8 bytes, so that one copy of 8 writes any;
/// `width` characters of it count.
struct OperatorText {
  char text[8];
  int width;
};

namespace detail {

struct OperatorTexts {
  OperatorText op[256][2] = {};
  constexpr OperatorTexts() {
    for (const Operator& o : kOperators)
      for (int pair = 0; pair < 2; ++pair) {
        std::string_view t = pair ? o.equals : o.alone;
        OperatorText& d = op[static_cast<unsigned char>(o.first)][pair];
        for (std::size_t i = 0; i < t.size(); ++i) d.text[i] = t[i];
        d.width = static_cast<int>(t.size());
      }
  }
};

struct OperatorWords {
  uint64_t word[256 * 2] = {};
  constexpr OperatorWords(const OperatorTexts& texts) {
    for (int c = 0; c < 256; ++c)
      for (int pair = 0; pair < 2; ++pair) {
        const OperatorText& t = texts.op[c][pair];
        uint64_t w = static_cast<uint64_t>(t.width) << 56;
        for (int k = 0; k < t.width; ++k) w |= static_cast<uint64_t>(static_cast<unsigned char>(t.text[k])) << (8 * k);
        word[2 * c + pair] = w;
      }
  }
};

}  // namespace detail

/// Each operator's text by its first byte and whether a '=' follows it:
/// op[c][equals]; width 0 for a byte that is no operator.
inline constexpr detail::OperatorTexts kOperatorTexts;

/// kOperatorTexts as one 64-bit word each, the text in memory order in the
/// low bytes (little-endian) and its width in the top byte: word[2 * c + equals].
inline constexpr detail::OperatorWords kOperatorWords{kOperatorTexts};

/// The text of the operator `c` with or without a '=' after it; empty for
/// a byte that is no operator.
constexpr std::string_view operator_text(unsigned char c, bool equals) {
  const OperatorText& t = kOperatorTexts.op[c][equals];
  return {t.text, static_cast<std::size_t>(t.width)};
}

// ---------------------------------------------------------------------------
// Derived: the keyword lookup.

/// A word of up to seven bytes as one little-endian 64-bit word, the bytes
/// after it 0.
constexpr uint64_t word_bytes(std::string_view w) {
  uint64_t v = 0;
  for (std::size_t i = 0; i < w.size() && i < 8; ++i) v |= uint64_t{static_cast<unsigned char>(w[i])} << (8 * i);
  return v;
}

namespace detail {

// The keywords by a hash of their eight bytes: one place each, so that a
// word is a keyword when it equals the one in its place. The multiplier and
// the number of places are found here, at compile time: the first of a
// fixed sequence of multipliers that gives every keyword a place of its own
// among 16 places, else among 32, 64 or 128. The search is short enough for
// any compiler's limit on constant evaluation.
struct KeywordTable {
  static constexpr int kMaxBits = 7;
  static constexpr int kMaxPlaces = 1 << kMaxBits;
  uint64_t multiplier = 0;
  int shift = 0;  ///< 64 - log2 of the places
  int bits = 0;   ///< log2 of the places
  uint64_t word[kMaxPlaces] = {};
  /// A place's kind, and past the places STMT_OTHER, for words that are not its keyword.
  int kind[2 * kMaxPlaces] = {};
  bool found = false;

  constexpr unsigned place(uint64_t v) const { return static_cast<unsigned>((v * multiplier) >> shift); }

  /// The kind of a word given as word_bytes: a keyword's, or STMT_OTHER.
  /// Without a branch on the word.
  constexpr int kind_of(uint64_t v) const {
    const unsigned p = place(v);
    return kind[p | static_cast<unsigned>(word[p] != v) << bits];
  }

  /// The kind of the word that ends at the first 0 of `t`, where 8 bytes
  /// may be read. A word of eight bytes or more has no 0 among them and
  /// keeps all eight, which no keyword of up to seven letters equals.
  int kind_of_text(const char* t) const {
    uint64_t v;
    std::memcpy(&v, t, 8);
    if constexpr (std::endian::native != std::endian::little) {
      std::size_t n = 0;
      while (n < 8 && t[n]) ++n;
      v = word_bytes({t, n}) | (n == 8 ? uint64_t{1} << 63 : 0);  // a long word matches nothing
    } else {
      // The terminator's top bit is the lowest one of `zeros`; the bytes
      // before it are kept.
      const uint64_t zeros = (v - 0x0101010101010101u) & ~v & 0x8080808080808080u;
      v &= (zeros & (0 - zeros)) - 1;
    }
    return kind_of(v);
  }

  // Whether `m` with `b` bits of places gives each keyword its own place.
  static constexpr bool fits(std::span<const Keyword> list, uint64_t m, int b) {
    bool taken[kMaxPlaces] = {};
    for (const Keyword& k : list) {
      if (k.word.size() > 7) return false;
      const unsigned p = static_cast<unsigned>((word_bytes(k.word) * m) >> (64 - b));
      if (taken[p]) return false;
      taken[p] = true;
    }
    return true;
  }

  constexpr explicit KeywordTable(std::span<const Keyword> list) {
    for (int b = 4; b <= kMaxBits && !found; ++b) {
      if (list.size() > (std::size_t{1} << b)) continue;
      uint64_t m = 0xbb968a437d5c8dfdu;
      for (int attempt = 0; attempt < 256; ++attempt) {
        if (fits(list, m, b)) {
          multiplier = m;
          bits = b;
          shift = 64 - b;
          found = true;
          break;
        }
        m = (m * 6364136223846793005u + 1442695040888963407u) | 1;  // the next odd multiplier
      }
    }
    for (int& k : kind) k = STMT_OTHER;
    for (const Keyword& k : list) {
      const uint64_t v = word_bytes(k.word);
      word[place(v)] = v;
      kind[place(v)] = k.kind;
    }
  }
};

}  // namespace detail

/// The keyword lookup's table.
inline constexpr detail::KeywordTable kKeywordTable{kKeywords};
static_assert(kKeywordTable.found, "the keywords are at most seven letters each, and a place of their own is found");

/// The statement kind of a word given as word_bytes: a keyword's kind, or
/// STMT_OTHER. Without a branch on the word.
constexpr int keyword_kind(uint64_t v) { return kKeywordTable.kind_of(v); }

/// The statement kind of a lower-case word: a keyword's kind, or STMT_OTHER.
constexpr int keyword_kind(std::string_view w) { return w.size() > 7 ? STMT_OTHER : keyword_kind(word_bytes(w)); }

/// keyword_kind of the lower-case word of `n` bytes at `w`, where 8 bytes
/// may be read whatever `n` is: one load, no loop.
inline int keyword_kind_at(const char* w, int n) {
  if (n > 7) return STMT_OTHER;
  uint64_t v;
  std::memcpy(&v, w, 8);
  if constexpr (std::endian::native != std::endian::little) v = word_bytes({w, static_cast<std::size_t>(n)});
  return keyword_kind(v & ((uint64_t{1} << (8 * n)) - 1));
}

/// keyword_kind of the word that ends at the first 0 of `t`, a buffer of
/// which 8 bytes may be read: one load, no loop.
inline int keyword_kind_text(const char* t) { return kKeywordTable.kind_of_text(t); }

/// Whether the token reader acts on a word of this lower-case text:
/// function, or include.
constexpr bool acted_on(std::string_view w) {
  return w == std::string_view(kFunction) || w == std::string_view(kInclude);
}

/// Whether a word that begins with `c` may be one the token reader acts on.
constexpr bool may_be_acted_on(char c) { return c == kFunction[0] || c == kInclude[0]; }

// ---------------------------------------------------------------------------
// Derived: the fast path's first-byte classes.

/// How the statement copier's fast path takes a token that begins with a byte.
enum class First : uint8_t {
  kHandOver,   ///< the token reader must read it
  kLetter,     ///< a word
  kDigit,      ///< a number
  kBlank,      ///< a run of blanks and tabs
  kQuote,      ///< a quoted string
  kOperator,   ///< one of kOperators
  kSingle,     ///< a token of its own, copied as it is
  kContinues,  ///< a token of its own after which a statement goes on: , + - *
  kOpen,       ///< '(': goes on too, and counts
  kClose,      ///< ')'
  kLineEnd,    ///< the line end
  kComment,    ///< a comment, which reads as its line end
  kSemicolon,  ///< ';'
  kBrace,      ///< '{' or '}'
  kUnderscore, ///< '_': goes on past line ends and writes nothing, in a condition before a line end
};

namespace detail {

constexpr First first_of(unsigned char c) {
  switch (class_of(c)) {
    case Class::kLetter: return First::kLetter;
    case Class::kDigit: return First::kDigit;
    case Class::kBlank: return First::kBlank;
    case Class::kLineEnd: return First::kLineEnd;
    case Class::kQuote: return First::kQuote;
    case Class::kComment: return First::kComment;
    case Class::kOperator: return First::kOperator;
    case Class::kSingle: break;
    default: return First::kHandOver;  // control bytes that class as letter or digit, CR, the end bytes
  }
  if (c < ' ') return First::kHandOver;  // other control bytes
  const int i = single_index(c);
  if (i < 0) return First::kSingle;
  switch (kSingles[i].role) {
    case Role::kContinues: return First::kContinues;
    case Role::kOpen: return First::kOpen;
    case Role::kClose: return First::kClose;
    case Role::kSemicolon: return First::kSemicolon;
    case Role::kBrace: return First::kBrace;
    case Role::kUnderscore: return First::kUnderscore;
    case Role::kPlain: break;
  }
  return First::kSingle;
}

}  // namespace detail

/// Each byte's First class.
inline constexpr detail::TableOf<First, detail::first_of> kFirstBytes;

}  // namespace lexicon
}  // namespace ratfor
