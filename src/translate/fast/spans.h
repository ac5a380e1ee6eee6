// Spans: runs of simple tokens classified sixteen bytes at once (a
// statement's thirty-two, where the machine has AVX2) and copied whole. A
// span holds only tokens that read as they stand (lower-case words that are
// no names, numbers, single blanks, ( ) , + - * / and a lone =, in a
// condition the operators too, written dotted); it stops before anything
// else, and the copy loop's token steps take that. A condition's span goes
// on into the next sixteen bytes where the first sixteen may all be taken,
// so that most conditions take one or two. The spans are written once over
// the portable vector types (vector16.h; a statement's span in
// simple_span.inc, which spans.cc builds for AVX2 too); the copy loop runs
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
#include "translate/fast/vector16.h"

namespace ratfor::fast {

using lexicon::ByteSet;

/// The punctuation a span takes, found by one range test: ( ) * + , - /,
/// the bytes from '(' to '/' but the period.
inline constexpr ByteSet kSpanPunct = ByteSet::range('(', 8) - ByteSet::of(".");
/// The most bytes a statement's span writes from the column it starts at:
/// its sixteen. (A condition's: kConditionSpanReach.)
inline constexpr int kSpanReach = 16;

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
/// sixteen), and the most it may read from its start: those, the byte after
/// them, and as many more that an operator's copy reads after its text.
inline constexpr int kConditionSpanBytes = 32;
inline constexpr int kConditionSpanReads = 2 * kConditionSpanBytes;
/// The most bytes a condition's span writes from the column it starts at:
/// its bytes, each operator's text up to four bytes longer than its source
/// (one operator in two bytes at most), and the copy of 32 after the last.
inline constexpr int kConditionSpanReach = kConditionSpanBytes + kConditionSpanBytes / 2 * 4 + kConditionSpanBytes;

// The two halves' top bits as one mask, bit i for byte i of the 32.
template <class V>
[[gnu::always_inline]] inline uint64_t bits2(V lo, V hi) {
  return static_cast<uint64_t>(bits(lo) | bits(hi) << 16);
}

// The top bits of the bytes of a and then b, as many as Mask holds (b
// unused in a uint32_t, which holds sixteen).
template <class Mask, class V>
[[gnu::always_inline]] inline Mask mask_of(V a, V b) {
  if constexpr (sizeof(Mask) == 4) {
    (void)b;
    return bits(a);
  } else {
    return bits2(a, b);
  }
}

// Writes the dotted text of each operator of a condition's span (bit i of
// `ops` for one at byte i, of `pairs` for one followed by its '=') over its
// bytes at dst, the bytes after it moved along, `kBytes` of them read from
// the source at p; returns how many characters longer the span's text has
// become.
template <class V, int kBytes, class Mask>
[[gnu::always_inline]] inline int write_operators(const unsigned char* p, char* dst, Mask ops, Mask pairs) {
  int shift = 0;
  do {
    const int i = std::countr_zero(ops);
    const uint32_t pair = (pairs >> i) & 1;
    const uint64_t text = kOperatorWords.word[2 * p[i] + pair];
    const int width = static_cast<int>(text >> 56);
    std::memcpy(dst + i + shift, &text, sizeof text);
    V::load(p + i + 1 + pair).store(dst + i + shift + width);
    if constexpr (kBytes > 16) V::load(p + i + 17 + pair).store(dst + i + shift + width + 16);
    shift += width - 1 - static_cast<int>(pair);
    ops &= ops - 1;
  } while (ops);
  return shift;
}

// The classes of sixteen bytes of a condition's span, v, of which `next`
// holds the sixteen bytes from the second on.
template <class V>
struct ConditionBytes {
  V simple;  // lower-case letters, digits, ( ) * + , - / and blanks before a byte that ends them
  V alnum;   // lower-case letters and digits
  V op;      // the bytes of operators, < = > among them
  V equals;
  V close;
  V moves;   // the change of the parenthesis count: -1 at ')', 1 at '('
  [[gnu::always_inline]] ConditionBytes(V v, V next) {
    auto is = [&v](char c) { return v == V::splat(c); };
    const V lower = in_range(v, 'a', 26);
    // ( ) * + , - / and the digits.
    const V punct_digit = andnot(is('.'), in_range(v, '(', 18));
    // Blanks before a byte that cannot make them part of a longer blank or
    // a line end (the bytes 3 to 32, '#' and the byte 255 can).
    const V held = in_range(next, 3, ' ' - 2) | (next == V::splat('#')) | (next == V::splat(static_cast<char>(kEndByte)));
    simple = punct_digit | lower | andnot(held, is(' '));
    alnum = lower | in_range(v, '0', 10);
    // ^ and ~ are the bytes that read as '~' with bit 5 set.
    op = in_range(v, '<', 3) | ((v | V::splat(0x20)) == V::splat('~')) | is('!') | is('&') | is('|');
    equals = is('=');
    close = is(')');
    moves = close - is('(');
  }
};

// The sums of the sixteen bytes of `count` up to each.
template <class V>
[[gnu::always_inline]] inline V running_sums(V count) {
  count = count + count.template shift<1>();
  count = count + count.template shift<2>();
  count = count + count.template shift<4>();
  count = count + count.template shift<8>();
  return count;
}

// A condition's span's masks, bit i for byte i of the bytes classified
// (sixteen in a uint32_t, 32 in a uint64_t), and what it needs of their
// vectors.
template <class V, class Mask>
struct ConditionMasks {
  Mask alnum, equals, op, simple, closing;
  V v0, v1;  // the bytes (v1 unused with sixteen)
  V c0, c1;  // the parenthesis counts less 1 (c1 unused with sixteen)
};

// condition_span's end, once the bytes are classified: `kBytes` of them,
// in masks of type Mask; the byte after the last is known.
template <class V, class Mask, int kBytes>
[[gnu::always_inline]] inline Span condition_span_end(const DefinitionTable& defs, const unsigned char* p, char* dst,
                                                      const ConditionMasks<V, Mask>& m) {
  constexpr Mask kAll = static_cast<Mask>((uint64_t{1} << kBytes) - 1);
  const Mask alnum = m.alnum, equals = m.equals, op = m.op;
  // Operators in runs of one, or of two that end in '=', whose byte after
  // is known.
  const Mask op_starts = op & ~(op << 1);
  const Mask singles = op_starts & ~(op >> 1) & (kAll >> 1);
  const Mask pairs = op_starts & (op >> 1) & (equals >> 1) & ~(op >> 2) & (kAll >> 2);
  const Mask operators = (singles & ~equals) | pairs;  // written otherwise
  const Mask simple = m.simple | singles | pairs | (pairs << 1);
  const int run = std::countr_zero(static_cast<Mask>(~simple));  // the bits from kBytes on are clear in simple
  const Mask prefix = static_cast<Mask>((Mask{1} << run) - 1);
  // A word or number may end where the byte after it ends one: inside the
  // run any but a letter or digit, after it the byte there says.
  const Mask ends_word = (prefix & ~alnum) | static_cast<Mask>(Mask{kEndsConditionWord.table[p[run]]} << run);
  Mask ends = prefix & ~(alnum & ~(ends_word >> 1)) & ~pairs;
  const Mask closing = m.closing & prefix;
  ends &= closing ^ (closing - 1);  // up to the first closing one; all bits when there is none
  if (!ends) return {};
  int length = std::bit_width(ends);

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
    const Mask two = alnum & (alnum >> 1);
    // Bit i: the word that begins at byte i may be a name, function or include.
    Mask maybe = two & (two >> 2) & (two >> 4);
    if (maybe) [[unlikely]] {
      const Mask word_ends = alnum & ~(alnum >> 1);
      const V f = V::splat('f'), i = V::splat('i'), two_v = V::splat(2);
      const Mask d_f = mask_of<Mask>((m.v0 | two_v) == f, (m.v1 | two_v) == f);
      maybe &= (d_f & ((word_ends >> 5) | (word_ends >> 7))) | (mask_of<Mask>(m.v0 == i, m.v1 == i) & (word_ends >> 6));
    }
    for (; maybe; maybe &= maybe - 1) [[unlikely]] {
      const Mask word_ends = alnum & ~(alnum >> 1);
      const int at = std::countr_zero(maybe);
      const int n = std::countr_zero(static_cast<Mask>(word_ends >> at)) + 1;
      if (static_cast<unsigned>(n - 6) > 2 || p[at] != "dif"[n - 6]) continue;
      const char* word = reinterpret_cast<const char*>(p + at);
      if (defs.find_entry(word, static_cast<std::size_t>(n)) || (n >= kShortestActedOn && acted_on(word, n))) {
        ends &= static_cast<Mask>((Mask{1} << at) - 1);
        if (!ends) return {};
        length = std::bit_width(ends);
        break;
      }
    }
  } else {
    const Mask lower = mask_of<Mask>(in_range(m.v0, 'a', 26), in_range(m.v1, 'a', 26));
    ends = cut_before_names<Mask>(defs, p, alnum, alnum & ~lower, lower, ends, length);
    if (!ends) return {};
    length = std::bit_width(ends);
  }
  int written = length;
  if (const Mask ops = operators & static_cast<Mask>((uint64_t{1} << length) - 1))
    written += write_operators<V, kBytes>(p, dst, ops, pairs);
  alignas(16) int8_t counts[kBytes];
  m.c0.store(counts);
  if constexpr (kBytes > 16) m.c1.store(counts + 16);
  // The copy of a condition begins with the count at 1 or more and ends
  // where it comes to 0: a span that brings it to 0 has closed it.
  const int depth = counts[length - 1] + 1;
  return {length, written, depth, depth <= 0};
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
// name only words of six letters or more are looked at. It classifies
// sixteen bytes, and the sixteen after them where the first all may be
// taken; the byte after those tells whether the last word or blank ends
// there.
// kConditionSpanReads bytes from p on are in the buffer.
template <class V>
[[gnu::always_inline]] inline Span condition_span(const DefinitionTable& defs, const unsigned char* p, int d,
                                                  char* dst) {
  // The parenthesis count after each byte less 1, from the depth before
  // them (1 or more, as a condition's copy goes on only while the count is
  // above 0; below 64, or the tokens are taken one at a time, so that it
  // stays in a byte): negative where the count is at 0. The copy ends at
  // the right parenthesis that brings it to 0.
  if (d >= 64) [[unlikely]]
    return {};
  const V v0 = V::load(p);
  v0.store(dst);  // the line has room past its last column
  const ConditionBytes<V> b0(v0, V::load(p + 1));
  const uint32_t simple = bits(b0.simple), op = bits(b0.op);
  const V c0 = running_sums(b0.moves + V::low(d - 1));
  if ((simple | op) != 0xffffu) [[likely]] {
    // The span ends in the first sixteen.
    const ConditionMasks<V, uint32_t> m{bits(b0.alnum), bits(b0.equals), op, simple, bits(c0 & b0.close),
                                        v0, v0, c0, c0};
    return condition_span_end<V, uint32_t, 16>(defs, p, dst, m);
  }
  const V v1 = V::load(p + 16);
  v1.store(dst + 16);
  const ConditionBytes<V> b1(v1, V::load(p + 17));
  const V c1 = running_sums(b1.moves) + c0.spread_last();
  const ConditionMasks<V, uint64_t> m{bits2(b0.alnum, b1.alnum), bits2(b0.equals, b1.equals), bits2(b0.op, b1.op),
                                      bits2(b0.simple, b1.simple), bits2(c0 & b0.close, c1 & b1.close), v0, v1, c0, c1};
  return condition_span_end<V, uint64_t, 32>(defs, p, dst, m);
}

}  // namespace ratfor::fast
