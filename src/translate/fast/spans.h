// Spans: runs of simple tokens classified sixteen bytes at once (thirty-two
// where the machine has AVX2) and copied whole. A
// span holds only tokens that read as they stand (lower-case words that are
// no names, numbers, single blanks, ( ) , + - * / and a lone =, in a
// condition the operators too, written dotted); it stops before anything
// else, and the copy loop's token steps take that. A condition's span goes
// on into the next sixteen bytes where the first sixteen may all be taken
// (in AVX2, takes all 32 at once), so that most conditions take one or two.
// The spans are written once over the portable vector types (vector16.h;
// a statement's span in simple_span.inc, a condition's in
// condition_span.inc, which spans.cc builds for AVX2 too); the copy loop runs
// them where the type is a register's, and the tests check the SSE2 and
// AVX2 forms against the scalar ones.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "input/definitions.h"
#include "input/lexicon.h"
#include "input/token_reader.h"
#include "translate/fast/tables.h"
#include "input/vector16.h"

namespace ratfor::fast {

using lexicon::ByteSet;

/// The punctuation a span takes, found by one range test: ( ) * + , - /,
/// the bytes from '(' to '/' but the period.
inline constexpr ByteSet kSpanPunct = ByteSet::range('(', 8) - ByteSet::of(".");
/// The most bytes a statement's span writes from the column it starts at:
/// its window, sixteen or (in AVX2) thirty-two. (A condition's:
/// kConditionSpanReach.)
inline constexpr int kSpanReach = 32;

/// Blanks and tabs.
inline constexpr ByteSet kBlankSet = ByteSet::of(" \t");
/// The first bytes of the tokens a span takes in a statement: lower-case
/// letters, digits, a blank, kSpanPunct and '='.
inline constexpr ByteSet kSpanTokens =
    ByteSet::range('a', 26) | kDigitSet | ByteSet::of(" =") | kSpanPunct;
/// Bytes that make the digits before them part of a longer token: a radix
/// number's '%', and the '.' that a word may hold.
inline constexpr ByteSet kRunsOnNumber = ByteSet::of("%.");

namespace detail {
constexpr bool all_single(const ByteSet& s, bool plain_only) {
  for (int c = 0; c < 256; ++c) {
    if (!s.has(static_cast<unsigned char>(c))) continue;
    const int i = lexicon::single_index(static_cast<unsigned char>(c));
    if (i < 0) return false;
    const lexicon::Role role = lexicon::kSingles[i].role;
    if (role == lexicon::Role::kSemicolon || role == lexicon::Role::kBrace || role == lexicon::Role::kUnderscore)
      return false;
    if (plain_only && role != lexicon::Role::kPlain && role != lexicon::Role::kClose) return false;
  }
  return true;
}
constexpr ByteSet continuing(const ByteSet& s) {
  ByteSet r;
  for (int c = 0; c < 256; ++c)
    if (s.has(static_cast<unsigned char>(c)) && continues_statement(static_cast<unsigned char>(c)))
      r.add(static_cast<unsigned char>(c));
  return r;
}
}  // namespace detail

// The constants of the sixteen-byte tests below, checked against the lexicon.
static_assert(detail::all_single(kSpanPunct, false), "a span's punctuation is single-byte tokens copied as they are");
static_assert(kSpanTokens - ByteSet::range('a', 26) - kDigitSet - detail::continuing(kSpanTokens) == ByteSet::of(") /"),
              "simple_span's ends: the span tokens but words and numbers that continue no statement");
static_assert((ByteSet::range('(', 6) | ByteSet::of("/")) == kSpanPunct, "simple_span's punct: the span punctuation");
static_assert(detail::all_single(kSpanPunct - detail::continuing(kSpanTokens), true),
              "the span punctuation that continues nothing is plain");
static_assert((ByteSet::range('<', 3) | ByteSet::of("~^!&|")) == lexicon::kOperatorBytes,
              "ConditionBytes' op: the operators' first bytes (^ and ~ are the bytes that read as ~ with bit 5 set)");
static_assert((ByteSet::range('(', 18) - ByteSet::of(".")) == (kSpanPunct | kDigitSet),
              "ConditionBytes' punct_digit: the span punctuation and the digits");
static_assert((ByteSet::range(';', 4) | kSpanPunct | ByteSet::range(3, ' ' - 2)) - lexicon::kWordBytes ==
                  (ByteSet::range(';', 4) | kSpanPunct | ByteSet::range(3, ' ' - 2)),
              "simple_span's ends_word ends every word");
static_assert(!ByteSet::range(3, ' ' - 2).has(lexicon::kLetterByte) && !ByteSet::range(3, ' ' - 2).has(lexicon::kDigitByte),
              "the low bytes that end a word leave out the control bytes that go on one");
static_assert(ByteSet::range(0, 256) - lexicon::kEndsBlank ==
                  ((ByteSet::range(3, ' ' - 2) | ByteSet::of("#") | ByteSet{}.add(kEndByte)) -
                   lexicon::kEndsBlank),
              "simple_span's holds_blank and ConditionBytes' held: every byte that may hold a blank");
static_assert(std::string_view(lexicon::kFunction) == "function" && std::string_view(lexicon::kInclude) == "include",
              "the spans look up words of 6 to 8 letters that begin with d, i or f: define, include, function");

// The bytes of x from `first` on, `count` of them, by signed comparison, the
// range's first byte moved to -128: 0xff for each byte in it, 0 for others.
template <class V>
[[gnu::always_inline]] inline V in_range(V x, char first, int count) {
  return x.in_range(first, count);
}

// The top bits of x's sixteen bytes, bit i for byte i.
template <class V>
[[gnu::always_inline]] inline uint32_t bits(V x) {
  return x.bits();
}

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
    kStartAny = 1,            // a byte that a span may end after
    kStartContinues = 2,      // a continuation token before the first byte of a span but a blank, a ( or a digit
    kStartBeforeBlank = 4,    // a continuation token before a blank
    kStartBeforeOpen = 8,     // a continuation token before a (
    kStartBlank = 16,         // a blank
    kStartNumber = 32,        // a digit before a byte that ends a number
    kStartTwoDigits = 64,     // a digit before a digit
    kStartBeforeDigit = 128,  // a continuation token before a digit
  };
  uint8_t first[2][256] = {};  // in a statement, in a condition
  uint8_t second[256] = {};
  uint8_t third[256] = {};
  constexpr SpanStarts() {
    for (auto& t : first) {
      for (int c = 'a'; c <= 'z'; ++c) t[c] = kStartAny;
      for (int c = '0'; c <= '9'; ++c) t[c] = kStartNumber | kStartTwoDigits;
      t[int{' '}] = kStartBlank;
    }
    for (int c = 0; c < 256; ++c) {
      const auto b = static_cast<unsigned char>(c);
      if (!kSpanTokens.has(b) || kBlankSet.has(b) || kDigitSet.has(b) || (b >= 'a' && b <= 'z')) continue;
      // A token that continues a statement, which a span cannot end with.
      first[0][c] = continues_statement(b) ? kStartContinues | kStartBeforeBlank | kStartBeforeOpen | kStartBeforeDigit : kStartAny;
      first[1][c] = kStartAny;  // in a condition a span may end after any token
    }
    for (int c = 0; c < 256; ++c)
      if (lexicon::kOperatorBytes.has(static_cast<unsigned char>(c))) first[1][c] = kStartAny;
    for (int c = 0; c < 256; ++c) {
      const auto b = static_cast<unsigned char>(c);
      const bool digit = kDigitSet.has(b);
      const bool number_ends = !kRunsOnNumber.has(b);
      second[c] = kStartAny;
      if (kSpanTokens.has(b) && b != ' ' && b != '(' && !digit) second[c] |= kStartContinues;
      if (b == ' ') second[c] |= kStartBeforeBlank;
      if (b == '(') second[c] |= kStartBeforeOpen;
      if (kEndsBlank.table[c]) second[c] |= kStartBlank;
      if (!digit && number_ends) second[c] |= kStartNumber;
      if (digit) second[c] |= kStartTwoDigits | kStartBeforeDigit;
      third[c] = kStartAny | kStartContinues | kStartBlank | kStartNumber;
      if (kEndsBlank.table[c]) third[c] |= kStartBeforeBlank;
      if (kSpanTokens.has(b)) third[c] |= kStartBeforeOpen;
      if (number_ends) third[c] |= kStartTwoDigits | kStartBeforeDigit;
    }
  }
};
inline constexpr SpanStarts kSpanStarts;

/// For the order of up to eight parentheses, bit i set where the i-th is a
/// right one: how far below where it began the count falls at most over
/// them (0 or -1 where it never does; the bits past the last parenthesis
/// read as left ones, which lower the count only).
struct CloseExcess {
  int8_t most[256] = {};
  constexpr CloseExcess() {
    for (int s = 0; s < 256; ++s) {
      int count = 0, highest = -1;
      for (int i = 0; i < 8; ++i) {
        count += (s >> i & 1) ? 1 : -1;
        if (count > highest) highest = count;
      }
      most[s] = static_cast<int8_t>(highest);
    }
  }
};
inline constexpr CloseExcess kCloseExcess;

// fold_word for a word at p that ends among the sixteen bytes there, all
// in the buffer: the sixteen go to dst, in lower case, and the result is the
// word's length; 0 when the word may go on past them.
template <class V>
[[gnu::always_inline]] inline int fold_short_word(const unsigned char* p, char* dst) {
  const V v = V::load(p);
  auto is = [&v](char c) { return v == V::splat(c); };
  const V upper_v = in_range(v, 'A', 26);
  // Word bytes: letters, digits, '_', '$', '.' and the control bytes 1 and 2.
  const V word_v = upper_v | in_range(v, 'a', 26) | in_range(v, '0', 10) | in_range(v, 1, 2) | is('_') | is('$') |
                   is('.');
  const uint32_t ends = ~bits(word_v) & 0xffffu;
  (v + (upper_v & V::splat(32))).store(dst);
  return ends ? __builtin_ctz(ends) : 0;
}

/// A set of bytes as two tables of sixteen by nibble, twice over (one for
/// each half of 32 bytes): a byte is in it where the bits that its low and
/// its high four bits pick have one in common. Each high nibble's set of
/// low nibbles gets a bit of its own, shared by those with the same set.
struct NibbleSet {
  alignas(32) uint8_t low[32] = {};
  alignas(32) uint8_t high[32] = {};
  bool fits = true;  // the set needs no more than eight such bits
  constexpr explicit NibbleSet(const ByteSet& s) {
    uint16_t lows[16] = {};
    for (int c = 0; c < 256; ++c)
      if (s.has(static_cast<unsigned char>(c))) lows[c >> 4] = static_cast<uint16_t>(lows[c >> 4] | 1u << (c & 15));
    uint16_t groups[8] = {};
    int n = 0;
    for (int h = 0; h < 16; ++h) {
      if (!lows[h]) continue;
      int g = 0;
      while (g < n && groups[g] != lows[h]) ++g;
      if (g == n) {
        if (n == 8) {
          fits = false;
          return;
        }
        groups[n++] = lows[h];
      }
      high[h] = high[h + 16] = static_cast<uint8_t>(1u << g);
      for (int l = 0; l < 16; ++l)
        if (lows[h] >> l & 1) low[l] = low[l + 16] = static_cast<uint8_t>(low[l] | 1u << g);
    }
  }
  constexpr bool has(unsigned char c) const { return (low[c & 15] & high[c >> 4]) != 0; }
};
inline constexpr NibbleSet kWordNibbles{lexicon::kWordBytes};
static_assert(kWordNibbles.fits && [] {
  for (int c = 0; c < 256; ++c)
    if (kWordNibbles.has(static_cast<unsigned char>(c)) != lexicon::kWordBytes.has(static_cast<unsigned char>(c)))
      return false;
  return true;
}(), "the nibble tables hold exactly the word bytes");

// Where a simple span stopped.
struct Span {
  int length = 0;       // bytes taken, 0 for none
  int written = 0;      // characters they make on the line
  int depth = 0;        // the parenthesis count after them
  bool closed = false;  // its last byte is the right parenthesis that ends the copy
};

#include "translate/fast/simple_span.inc"

#if RATFOR_AVX2
/// Whether the machine runs AVX2, with BMI1, BMI2 and POPCNT, which the
/// AVX2 forms (wide_simple_span, wide_condition_span, the copy loop's) are
/// built for: asked once.
inline const bool kWideSpans = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt");
}();

/// simple_span over 32 bytes, all in the buffer, in AVX2
/// registers; to be called only where kWideSpans holds.
Span wide_simple_span(const DefinitionTable& defs, const unsigned char* p, int d, char* dst);
/// condition_span over 32 bytes at once in an AVX2 register, all
/// kConditionSpanReads of them in the buffer; to be called only where
/// kWideSpans holds.
Span wide_condition_span(const DefinitionTable& defs, const unsigned char* p, int d, char* dst);
/// fold_word_by_nibbles over 32 bytes at once in an AVX2 register, all in
/// the buffer; to be called only where kWideSpans holds.
int wide_fold_word(const unsigned char* p, char* dst);
#endif

// For a condition's span while lower-case names are entered: a word begins
// at a letter after a byte that is no letter or digit, or at the first
// letter after the digits of a number; those that pass the filter are
// looked up, and the first that is a name, function or include ends the
// span before it. The span's `ends` (bit i: it may end after byte i) less
// those from that word on; 0 when none is left.
template <class Mask>
[[gnu::always_inline]] inline Mask cut_before_names(const DefinitionTable& defs, const unsigned char* p, Mask alnum,
                                                     Mask digit, Mask lower, Mask ends, int length) {
  const Mask word_ends = alnum & ~(alnum >> 1);
  const Mask run_starts = alnum & ~(alnum << 1);
  const Mask number_starts = digit & run_starts;
  const Mask word_starts = (lower & run_starts) | (((number_starts + digit) & ~digit) & lower);
  Mask maybe = 0;
  for (Mask w = word_starts & static_cast<Mask>((uint64_t{1} << length) - 1); w; w &= w - 1) {
    const int at = std::countr_zero(w);
    const uint32_t n = static_cast<uint32_t>(std::countr_zero(static_cast<Mask>(word_ends >> at))) + 1;
    if (defs.may_be_entered(p[at], n) || n - 7 < 2) maybe |= Mask{1} << at;
  }
  for (; maybe; maybe &= maybe - 1) {
    const int at = std::countr_zero(maybe);
    const int n = std::countr_zero(static_cast<Mask>(word_ends >> at)) + 1;
    const char* word = reinterpret_cast<const char*>(p + at);
    if (defs.find_entry(word, static_cast<std::size_t>(n)) || (n >= kShortestActedOn && acted_on(word, n)))
      return ends & static_cast<Mask>((Mask{1} << at) - 1);
  }
  return ends;
}

/// The bytes a condition's span classifies at once (in two halves of
/// sixteen, or in one AVX2 register), and the most it may read from its start: those, the byte after
/// them, and as many more that an operator's copy reads after its text.
inline constexpr int kConditionSpanBytes = 32;
inline constexpr int kConditionSpanReads = 2 * kConditionSpanBytes;
/// The most bytes a condition's span writes from the column it starts at:
/// its bytes, each operator's text up to four bytes longer than its source
/// (one operator in two bytes at most), and the copy of 32 after the last.
inline constexpr int kConditionSpanReach = kConditionSpanBytes + kConditionSpanBytes / 2 * 4 + kConditionSpanBytes;

/// A condition's joint between names (condition_joint in the copy loop):
/// the single-byte tokens it takes between two blanks, or before a line
/// end, the span punctuation that counts no parenthesis ...
inline constexpr ByteSet kJointSet = kSpanPunct - ByteSet::of("()");
inline constexpr lexicon::ByteTable kJointBytes{kJointSet};
/// ... and the bytes it takes that joint before, upper-case letters, which
/// end a blank and begin no span.
inline constexpr lexicon::ByteTable kJointEnds{ByteSet::range('A', 26)};
static_assert(detail::all_single(kJointSet, false), "a joint's byte is a token of its own, copied as it is");
static_assert((ByteSet::range('A', 26) - lexicon::kEndsBlank) == ByteSet{}, "a joint's blank ends before its end byte");

#include "translate/fast/condition_span.inc"

}  // namespace ratfor::fast
