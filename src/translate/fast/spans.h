// Spans: runs of simple tokens classified sixteen bytes at once (a
// statement's thirty-two, where the machine has AVX2) and copied whole. A
// span holds only tokens that read as they stand (lower-case words that are
// no names, numbers, single blanks, ( ) , + - * / and a lone =, in a
// condition the operators too, written dotted); it stops before anything
// else, and the copy loop's token steps take that. The spans are written
// once over the portable vector types (vector16.h; a statement's span in
// simple_span.inc, which spans.cc builds for AVX2 too); the copy loop runs
// them where the type is a register's, and the tests check the SSE2 and
// AVX2 forms against the scalar ones.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "input/definitions.h"
#include "input/lexicon.h"
#include "input/token_reader.h"
#include "translate/fast/tables.h"
#include "translate/fast/vector16.h"

namespace ratfor::fast {

using lexicon::ByteSet;

/// The punctuation a span takes, found by one range test: ( ) * + , - /,
/// the bytes from '(' to '/' but the period.
inline constexpr ByteSet kSpanPunct = ByteSet::range('(', 8) - ByteSet::of(".");
/// The most bytes a span writes from the column it starts at: sixteen, and
/// in a condition the operators' texts, each up to four bytes longer than
/// its source, at most eight of them, the last followed by a copy of
/// sixteen.
inline constexpr int kSpanReach = 15 + 7 * 4 + 5 + 16;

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
              "condition_span's op_v: the operators' first bytes (^ and ~ are the bytes that read as ~ with bit 5 set)");
static_assert((ByteSet::range('(', 18) - ByteSet::of(".")) == (kSpanPunct | kDigitSet),
              "condition_span's punct_digit_v: the span punctuation and the digits");
static_assert((ByteSet::range(';', 4) | kSpanPunct | ByteSet::range(3, ' ' - 2)) - lexicon::kWordBytes ==
                  (ByteSet::range(';', 4) | kSpanPunct | ByteSet::range(3, ' ' - 2)),
              "simple_span's ends_word ends every word");
static_assert(!ByteSet::range(3, ' ' - 2).has(lexicon::kLetterByte) && !ByteSet::range(3, ' ' - 2).has(lexicon::kDigitByte),
              "the low bytes that end a word leave out the control bytes that go on one");
static_assert(ByteSet::range(0, 256) - lexicon::kEndsBlank ==
                  ((ByteSet::range(3, ' ' - 2) | ByteSet::of("#") | ByteSet{}.add(kEndByte)) -
                   lexicon::kEndsBlank),
              "simple_span's holds_blank and condition_span's held_v: every byte that may hold a blank");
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
/// AVX2 forms (wide_simple_span, the copy loop's) are built for: asked once.
inline const bool kWideSpans = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt");
}();

/// simple_span over 32 bytes, all in the buffer, in AVX2
/// registers; to be called only where kWideSpans holds.
Span wide_simple_span(const DefinitionTable& defs, const unsigned char* p, int d, int room, char* dst);
#endif

// For a span while lower-case names are entered: a word begins at a
// letter after a byte that is no letter or digit, or at the first letter
// after the digits of a number; those that pass the filter are looked up,
// and the first that is a name, function or include ends the span before
// it. The span's `ends` (bit i: it may end after byte i) less those from
// that word on; 0 when none is left.
[[gnu::always_inline]] inline uint32_t cut_before_names(const DefinitionTable& defs, const unsigned char* p,
                                                         uint32_t alnum, uint32_t digit, uint32_t lower, uint32_t ends,
                                                         int length) {
  const uint32_t word_ends = alnum & ~(alnum >> 1);
  const uint32_t run_starts = alnum & ~(alnum << 1);
  const uint32_t number_starts = digit & run_starts;
  const uint32_t word_starts = (lower & run_starts) | (((number_starts + digit) & ~digit) & lower);
  uint32_t maybe = 0;
  for (uint32_t w = word_starts & ((1u << length) - 1); w; w &= w - 1) {
    const uint32_t at = static_cast<uint32_t>(__builtin_ctz(w));
    const uint32_t n = static_cast<uint32_t>(__builtin_ctz(word_ends >> at)) + 1;
    if (defs.may_be_entered(p[at], n) || n - 7 < 2) maybe |= 1u << at;
  }
  for (; maybe; maybe &= maybe - 1) {
    const int at = __builtin_ctz(maybe);
    const int n = __builtin_ctz(word_ends >> at) + 1;
    const char* word = reinterpret_cast<const char*>(p + at);
    if (defs.find_entry(word, static_cast<std::size_t>(n)) || (n >= kShortestActedOn && acted_on(word, n)))
      return ends & ((1u << at) - 1);
  }
  return ends;
}

// Writes the dotted text of each operator of a condition's span (bit i of
// `ops` for one at byte i, of `pairs` for one followed by its '=') over its
// bytes at dst, the bytes after it moved along, read from the source at p;
// returns how many characters longer the span's text has become.
template <class V>
[[gnu::always_inline]] inline int write_operators(const unsigned char* p, char* dst, uint32_t ops, uint32_t pairs) {
  int shift = 0;
  do {
    const int i = __builtin_ctz(ops);
    const uint32_t pair = (pairs >> i) & 1;
    const uint64_t text = kOperatorWords.word[2 * p[i] + pair];
    const int width = static_cast<int>(text >> 56);
    std::memcpy(dst + i + shift, &text, sizeof text);
    V::load(p + i + 1 + pair).store(dst + i + shift + width);
    shift += width - 1 - static_cast<int>(pair);
    ops &= ops - 1;
  } while (ops);
  return shift;
}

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
template <class V>
[[gnu::always_inline]] inline Span condition_span(const DefinitionTable& defs, const unsigned char* p, int d,
                                                  char* dst) {
  const V v = V::load(p);
  v.store(dst);  // the line has room past its last column
  auto is = [&v](char c) { return v == V::splat(c); };
  const V lower_v = in_range(v, 'a', 26);
  const V open_v = is('(');
  const V close_v = is(')');
  // ( ) * + , - / and the digits.
  const V punct_digit_v = andnot(is('.'), in_range(v, '(', 18));
  // Blanks before a byte that cannot make them part of a longer blank or a
  // line end (the bytes 3 to 32, '#' and the byte 255 can), told by the
  // sixteen bytes from the next one on.
  const V next_v = V::load(p + 1);
  const V held_v = in_range(next_v, 3, ' ' - 2) | (next_v == V::splat('#')) |
                   (next_v == V::splat(static_cast<char>(kEndByte)));
  const V blank_v = andnot(held_v, is(' '));
  // The bytes of operators, < = > among them; ^ and ~ are the bytes that
  // read as '~' with bit 5 set.
  const V op_v = in_range(v, '<', 3) | ((v | V::splat(0x20)) == V::splat('~')) | is('!') | is('&') | is('|');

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
      bits(punct_digit_v | lower_v | blank_v) | singles | pairs | (pairs << 1);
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
  V count = (close_v - open_v) + V::low(d - 1);
  count = count + count.template shift<1>();
  count = count + count.template shift<2>();
  count = count + count.template shift<4>();
  count = count + count.template shift<8>();
  const uint32_t closing = bits(count & close_v) & prefix;
  ends &= closing ^ (closing - 1);  // up to the first closing one; all bits when there is none
  if (!ends) return {};
  int length = 32 - __builtin_clz(ends);

  // The first word of the span that is a name, function or include ends it
  // before it.
  if (!defs.has_lower_case_names()) [[likely]] {
    // No lower-case word is a name but define: only define, function and
    // include are looked up, words of six letters or more that begin with
    // their first letter where a word ends 6, 7 or 8 bytes on (d and f
    // taken together: the bytes that read as 'f' with bit 1 set). Any
    // letter or digit followed by five more is a start at first, and one
    // past the span too: a start inside a word or past the span at worst
    // ends the span before the word, at a token's end as ever.
    const uint32_t two = alnum & (alnum >> 1);
    // Bit i: the word that begins at byte i may be a name, function or include.
    uint32_t maybe = two & (two >> 2) & (two >> 4);
    if (maybe) [[unlikely]] {
      const uint32_t word_ends = alnum & ~(alnum >> 1);
      const uint32_t d_f = bits((v | V::splat(2)) == V::splat('f'));
      maybe &= (d_f & ((word_ends >> 5) | (word_ends >> 7))) | (bits(is('i')) & (word_ends >> 6));
    }
    for (; maybe; maybe &= maybe - 1) [[unlikely]] {
      const uint32_t word_ends = alnum & ~(alnum >> 1);
      const int at = __builtin_ctz(maybe);
      const int n = __builtin_ctz(word_ends >> at) + 1;
      if (static_cast<unsigned>(n - 6) > 2 || p[at] != "dif"[n - 6]) continue;
      const char* word = reinterpret_cast<const char*>(p + at);
      if (defs.find_entry(word, static_cast<std::size_t>(n)) || (n >= kShortestActedOn && acted_on(word, n))) {
        ends &= (1u << at) - 1;
        if (!ends) return {};
        length = 32 - __builtin_clz(ends);
        break;
      }
    }
  } else {
    ends = cut_before_names(defs, p, alnum, digit, lower, ends, length);
    if (!ends) return {};
    length = 32 - __builtin_clz(ends);
  }
  int written = length;
  if (uint32_t ops = operators & ((1u << length) - 1)) written += write_operators<V>(p, dst, ops, pairs);
  alignas(16) int8_t after[16];
  count.store(after);
  // The copy of a condition begins with the count at 1 or more and ends
  // where it comes to 0: a span that brings it to 0 has closed it.
  const int depth = after[length - 1] + 1;
  return {length, written, depth, depth <= 0};
}

}  // namespace ratfor::fast
