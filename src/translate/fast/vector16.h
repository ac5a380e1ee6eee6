// Sixteen bytes at a time, for the spans: one small type with the few
// operations they use, in two implementations of the same meaning. Sse2Bytes
// holds them in an SSE2 register; ScalarBytes in an array, a loop a
// operation, for a machine without SSE2 and for the tests, which check the
// one against the other. NativeBytes is the one a build uses: a build with
// RATFOR_VECTOR off (RATFOR_NO_VECTOR defined) takes ScalarBytes on any
// machine, and its copy loop then takes no spans at all, as a machine
// without SSE2 does, so that the scalar path is tested too.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(RATFOR_NO_VECTOR)
#define RATFOR_SSE2 1
#include <emmintrin.h>
#else
#define RATFOR_SSE2 0
#endif

namespace ratfor::fast {

// Each type has, for sixteen bytes:
//   load(p), store(p)   unaligned, from and to memory
//   splat(c)            c sixteen times
//   low(i)              i in the first byte (its low 8 bits), 0 in the others
//   a == b, a < b       0xff in each byte where it holds (signed <), else 0
//   a | b, a & b, andnot(a, b) = ~a & b, a + b, a - b   bytewise, wrapping
//   shift<n>()          the bytes moved n places up (towards byte 15), 0 shifted in
//   bits()              the top bit of each byte, bit i for byte i
//   spread_last()       byte 15 sixteen times
//   in_range(first, n)  0xff for the bytes from `first` on, n of them, by
//                       unsigned byte value; n at most 128

#if RATFOR_SSE2
/// Sixteen bytes in an SSE2 register.
struct Sse2Bytes {
  __m128i v;

  [[gnu::always_inline]] static Sse2Bytes load(const void* p) {
    return {_mm_loadu_si128(static_cast<const __m128i*>(p))};
  }
  [[gnu::always_inline]] void store(void* p) const { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
  [[gnu::always_inline]] static Sse2Bytes splat(char c) { return {_mm_set1_epi8(c)}; }
  [[gnu::always_inline]] static Sse2Bytes low(int i) { return {_mm_cvtsi32_si128(i & 0xff)}; }
  [[gnu::always_inline]] friend Sse2Bytes operator==(Sse2Bytes a, Sse2Bytes b) { return {_mm_cmpeq_epi8(a.v, b.v)}; }
  [[gnu::always_inline]] friend Sse2Bytes operator<(Sse2Bytes a, Sse2Bytes b) { return {_mm_cmplt_epi8(a.v, b.v)}; }
  [[gnu::always_inline]] friend Sse2Bytes operator|(Sse2Bytes a, Sse2Bytes b) { return {_mm_or_si128(a.v, b.v)}; }
  [[gnu::always_inline]] friend Sse2Bytes operator&(Sse2Bytes a, Sse2Bytes b) { return {_mm_and_si128(a.v, b.v)}; }
  [[gnu::always_inline]] friend Sse2Bytes andnot(Sse2Bytes a, Sse2Bytes b) { return {_mm_andnot_si128(a.v, b.v)}; }
  [[gnu::always_inline]] friend Sse2Bytes operator+(Sse2Bytes a, Sse2Bytes b) { return {_mm_add_epi8(a.v, b.v)}; }
  [[gnu::always_inline]] friend Sse2Bytes operator-(Sse2Bytes a, Sse2Bytes b) { return {_mm_sub_epi8(a.v, b.v)}; }
  template <int n>
  [[gnu::always_inline]] Sse2Bytes shift() const {
    return {_mm_slli_si128(v, n)};
  }
  [[gnu::always_inline]] uint32_t bits() const { return static_cast<uint32_t>(_mm_movemask_epi8(v)); }
  [[gnu::always_inline]] Sse2Bytes spread_last() const {
    const __m128i bytes = _mm_unpackhi_epi8(v, v);      // 8 8 9 9 ... 15 15
    const __m128i words = _mm_unpackhi_epi16(bytes, bytes);  // 12 12 12 12 ... 15 15 15 15
    return {_mm_shuffle_epi32(words, 0xff)};
  }
  [[gnu::always_inline]] Sse2Bytes in_range(char first, int count) const {
    // By signed comparison, the range's first byte moved to -128.
    return (*this + splat(static_cast<char>(0x80 - first))) < splat(static_cast<char>(-128 + count));
  }
};
#endif

/// Sixteen bytes in an array: the same operations, a byte at a time.
struct ScalarBytes {
  uint8_t b[16];

  static ScalarBytes load(const void* p) {
    ScalarBytes r;
    std::memcpy(r.b, p, 16);
    return r;
  }
  void store(void* p) const { std::memcpy(p, b, 16); }
  static ScalarBytes splat(char c) {
    ScalarBytes r;
    std::memset(r.b, static_cast<unsigned char>(c), 16);
    return r;
  }
  static ScalarBytes low(int i) {
    ScalarBytes r = splat(0);
    r.b[0] = static_cast<uint8_t>(i);
    return r;
  }
  template <class F>
  static ScalarBytes each(ScalarBytes x, ScalarBytes y, F f) {
    ScalarBytes r;
    for (int i = 0; i < 16; ++i) r.b[i] = static_cast<uint8_t>(f(x.b[i], y.b[i]));
    return r;
  }
  friend ScalarBytes operator==(ScalarBytes a, ScalarBytes c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x == y ? 0xff : 0; });
  }
  friend ScalarBytes operator<(ScalarBytes a, ScalarBytes c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return static_cast<int8_t>(x) < static_cast<int8_t>(y) ? 0xff : 0; });
  }
  friend ScalarBytes operator|(ScalarBytes a, ScalarBytes c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x | y; });
  }
  friend ScalarBytes operator&(ScalarBytes a, ScalarBytes c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x & y; });
  }
  friend ScalarBytes andnot(ScalarBytes a, ScalarBytes c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return ~x & y; });
  }
  friend ScalarBytes operator+(ScalarBytes a, ScalarBytes c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x + y; });
  }
  friend ScalarBytes operator-(ScalarBytes a, ScalarBytes c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x - y; });
  }
  template <int n>
  ScalarBytes shift() const {
    ScalarBytes r = splat(0);
    for (int i = n; i < 16; ++i) r.b[i] = b[i - n];
    return r;
  }
  ScalarBytes spread_last() const { return splat(static_cast<char>(b[15])); }
  uint32_t bits() const {
    uint32_t m = 0;
    for (int i = 0; i < 16; ++i) m |= static_cast<uint32_t>(b[i] >> 7) << i;
    return m;
  }
  ScalarBytes in_range(char first, int count) const {
    ScalarBytes r;
    const unsigned from = static_cast<unsigned char>(first);
    for (int i = 0; i < 16; ++i) r.b[i] = static_cast<uint8_t>(b[i] - from) < static_cast<unsigned>(count) ? 0xff : 0;
    return r;
  }
};

#if RATFOR_SSE2
using NativeBytes = Sse2Bytes;
#else
using NativeBytes = ScalarBytes;
#endif

/// Whether the copy loop takes spans: only where the bytes are a register's.
inline constexpr bool kSpans = RATFOR_SSE2 != 0;

}  // namespace ratfor::fast
