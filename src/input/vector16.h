// Sixteen bytes at a time, for the fast path's spans and the token
// reader's comment scan: one small type with the few operations they
// use, in several implementations of the same meaning.
// Sse2Bytes holds them in an SSE2 register; ScalarBytes in an array, a loop
// a operation, for a machine without SSE2 and for the tests, which check
// the one against the other. Avx2Bytes holds thirty-two in an AVX2
// register, for the spans of a machine found at run time to have AVX2, and ScalarBytesOf<32> is its scalar form for the tests.
// NativeBytes is the one a build uses: a build with RATFOR_VECTOR off
// (RATFOR_NO_VECTOR defined) takes ScalarBytes on any machine, and its copy
// loop then takes no spans at all, as a machine without SSE2 does, so that
// the scalar path is tested too.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(RATFOR_NO_VECTOR)
#define RATFOR_SSE2 1
#include <emmintrin.h>
#else
#define RATFOR_SSE2 0
#endif
// AVX2 where the compiler can build functions for it alone (GCC and clang
// on x86-64), to be chosen at run time.
#if RATFOR_SSE2 && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define RATFOR_AVX2 1
#include <immintrin.h>
#else
#define RATFOR_AVX2 0
#endif

namespace ratfor::fast {

// Each type has, for its kBytes bytes (sixteen but Avx2Bytes' 32):
//   load(p), store(p)   unaligned, from and to memory
//   splat(c)            c sixteen times
//   low(i)              i in the first byte (its low 8 bits), 0 in the others
//   a == b, a < b       0xff in each byte where it holds (signed <), else 0
//   a | b, a & b, andnot(a, b) = ~a & b, a + b, a - b   bytewise, wrapping
//   shift<n>()          the bytes moved n places up (towards the last), 0 shifted in
//                       (but Avx2Bytes, whose spans need sums() alone)
//   sums()              byte i the sum of bytes 0 to i, wrapping
//   bits()              the top bit of each byte, bit i for byte i
//   spread_last()       the last byte in every place (but Avx2Bytes)
//   high_nibbles()      each byte's top four bits, as a value 0 to 15
//                       (Avx2Bytes and ScalarBytesOf only)
//   lookup(t)           each byte b the byte of t at b's low four bits, in
//                       b's half of sixteen; 0 where b's top bit is set
//                       (Avx2Bytes and ScalarBytesOf only)
//   in_range(first, n)  0xff for the bytes from `first` on, n of them, by
//                       unsigned byte value; n at most 128
//   extract(x, mask)    (Avx2Bytes alone) the bits of x where mask has one,
//                       packed from bit 0 up in their order

#if RATFOR_SSE2
/// Sixteen bytes in an SSE2 register.
struct Sse2Bytes {
  static constexpr int kBytes = 16;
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
  [[gnu::always_inline]] Sse2Bytes sums() const {
    Sse2Bytes s = *this;
    s = s + s.shift<1>();
    s = s + s.shift<2>();
    s = s + s.shift<4>();
    return s + s.shift<8>();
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

/// W bytes in an array (16, or 32 to stand for Avx2Bytes): the same
/// operations, a byte at a time.
template <int W>
struct ScalarBytesOf {
  static constexpr int kBytes = W;
  uint8_t b[W];

  static ScalarBytesOf load(const void* p) {
    ScalarBytesOf r;
    std::memcpy(r.b, p, W);
    return r;
  }
  void store(void* p) const { std::memcpy(p, b, W); }
  static ScalarBytesOf splat(char c) {
    ScalarBytesOf r;
    std::memset(r.b, static_cast<unsigned char>(c), W);
    return r;
  }
  static ScalarBytesOf low(int i) {
    ScalarBytesOf r = splat(0);
    r.b[0] = static_cast<uint8_t>(i);
    return r;
  }
  template <class F>
  static ScalarBytesOf each(ScalarBytesOf x, ScalarBytesOf y, F f) {
    ScalarBytesOf r;
    for (int i = 0; i < W; ++i) r.b[i] = static_cast<uint8_t>(f(x.b[i], y.b[i]));
    return r;
  }
  friend ScalarBytesOf operator==(ScalarBytesOf a, ScalarBytesOf c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x == y ? 0xff : 0; });
  }
  friend ScalarBytesOf operator<(ScalarBytesOf a, ScalarBytesOf c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return static_cast<int8_t>(x) < static_cast<int8_t>(y) ? 0xff : 0; });
  }
  friend ScalarBytesOf operator|(ScalarBytesOf a, ScalarBytesOf c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x | y; });
  }
  friend ScalarBytesOf operator&(ScalarBytesOf a, ScalarBytesOf c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x & y; });
  }
  friend ScalarBytesOf andnot(ScalarBytesOf a, ScalarBytesOf c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return ~x & y; });
  }
  friend ScalarBytesOf operator+(ScalarBytesOf a, ScalarBytesOf c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x + y; });
  }
  friend ScalarBytesOf operator-(ScalarBytesOf a, ScalarBytesOf c) {
    return each(a, c, [](uint8_t x, uint8_t y) { return x - y; });
  }
  template <int n>
  ScalarBytesOf shift() const {
    ScalarBytesOf r = splat(0);
    for (int i = n; i < W; ++i) r.b[i] = b[i - n];
    return r;
  }
  ScalarBytesOf sums() const {
    ScalarBytesOf r = *this;
    for (int i = 1; i < W; ++i) r.b[i] = static_cast<uint8_t>(r.b[i] + r.b[i - 1]);
    return r;
  }
  ScalarBytesOf spread_last() const { return splat(static_cast<char>(b[W - 1])); }
  ScalarBytesOf high_nibbles() const {
    ScalarBytesOf r;
    for (int i = 0; i < W; ++i) r.b[i] = static_cast<uint8_t>(b[i] >> 4);
    return r;
  }
  ScalarBytesOf lookup(const ScalarBytesOf& table) const {
    ScalarBytesOf r;
    for (int i = 0; i < W; ++i) r.b[i] = b[i] & 0x80 ? 0 : table.b[i / 16 * 16 + (b[i] & 15)];
    return r;
  }
  uint32_t bits() const {
    uint32_t m = 0;
    for (int i = 0; i < W; ++i) m |= static_cast<uint32_t>(b[i] >> 7) << i;
    return m;
  }
  ScalarBytesOf in_range(char first, int count) const {
    ScalarBytesOf r;
    const unsigned from = static_cast<unsigned char>(first);
    for (int i = 0; i < W; ++i) r.b[i] = static_cast<uint8_t>(b[i] - from) < static_cast<unsigned>(count) ? 0xff : 0;
    return r;
  }
};
using ScalarBytes = ScalarBytesOf<16>;

#if RATFOR_AVX2
/// Each byte value 32 times, for Avx2Bytes::splat to read from memory: a
/// constant is then the operand of the instruction that uses it, where
/// GCC 12 would build it in a register with three instructions at each use.
struct ByteSplats {
  alignas(32) uint8_t b[256][32] = {};
  constexpr ByteSplats() {
    for (int i = 0; i < 256; ++i)
      for (int j = 0; j < 32; ++j) b[i][j] = static_cast<uint8_t>(i);
  }
};
inline constexpr ByteSplats kByteSplats{};

/// Thirty-two bytes in an AVX2 register, for machines that have it (asked
/// at run time: the build runs on any x86-64). Its operations are built
/// for AVX2 alone and inlined only into functions that are too (spans.cc),
/// which are called only where kWideSpans holds.
struct Avx2Bytes {
  static constexpr int kBytes = 32;
  __m256i v;

  [[gnu::always_inline, gnu::target("avx2")]] static Avx2Bytes load(const void* p) {
    return {_mm256_loadu_si256(static_cast<const __m256i*>(p))};
  }
  [[gnu::always_inline, gnu::target("avx2")]] void store(void* p) const { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
  [[gnu::always_inline, gnu::target("avx2")]] static Avx2Bytes splat(char c) {
    const uint8_t* base = &kByteSplats.b[0][0];
    asm("" : "+r"(base));  // the table's address as GCC cannot know it: no constant to build
    return {_mm256_load_si256(reinterpret_cast<const __m256i*>(base + 32 * static_cast<unsigned char>(c)))};
  }
  [[gnu::always_inline, gnu::target("avx2")]] static Avx2Bytes low(int i) {
    return {_mm256_zextsi128_si256(_mm_cvtsi32_si128(i & 0xff))};
  }
  [[gnu::always_inline, gnu::target("avx2")]] friend Avx2Bytes operator==(Avx2Bytes a, Avx2Bytes b) {
    return {_mm256_cmpeq_epi8(a.v, b.v)};
  }
  [[gnu::always_inline, gnu::target("avx2")]] friend Avx2Bytes operator<(Avx2Bytes a, Avx2Bytes b) {
    return {_mm256_cmpgt_epi8(b.v, a.v)};
  }
  [[gnu::always_inline, gnu::target("avx2")]] friend Avx2Bytes operator|(Avx2Bytes a, Avx2Bytes b) { return {_mm256_or_si256(a.v, b.v)}; }
  [[gnu::always_inline, gnu::target("avx2")]] friend Avx2Bytes operator&(Avx2Bytes a, Avx2Bytes b) { return {_mm256_and_si256(a.v, b.v)}; }
  [[gnu::always_inline, gnu::target("avx2")]] friend Avx2Bytes andnot(Avx2Bytes a, Avx2Bytes b) {
    return {_mm256_andnot_si256(a.v, b.v)};
  }
  [[gnu::always_inline, gnu::target("avx2")]] friend Avx2Bytes operator+(Avx2Bytes a, Avx2Bytes b) { return {_mm256_add_epi8(a.v, b.v)}; }
  [[gnu::always_inline, gnu::target("avx2")]] friend Avx2Bytes operator-(Avx2Bytes a, Avx2Bytes b) { return {_mm256_sub_epi8(a.v, b.v)}; }
  [[gnu::always_inline, gnu::target("avx2")]] Avx2Bytes sums() const {
    // Each half's own sums, then the low half's last added to the high one.
    __m256i s = v;
    s = _mm256_add_epi8(s, _mm256_slli_si256(s, 1));
    s = _mm256_add_epi8(s, _mm256_slli_si256(s, 2));
    s = _mm256_add_epi8(s, _mm256_slli_si256(s, 4));
    s = _mm256_add_epi8(s, _mm256_slli_si256(s, 8));
    const __m256i low_up = _mm256_permute2x128_si256(s, s, 0x08);  // the low half moved up, zero below
    return {_mm256_add_epi8(s, _mm256_shuffle_epi8(low_up, splat(15).v))};  // byte 15 of each half
  }
  [[gnu::always_inline, gnu::target("avx2")]] uint32_t bits() const { return static_cast<uint32_t>(_mm256_movemask_epi8(v)); }
  [[gnu::always_inline, gnu::target("avx2")]] Avx2Bytes high_nibbles() const {
    return {_mm256_and_si256(_mm256_srli_epi16(v, 4), splat(0x0f).v)};
  }
  [[gnu::always_inline, gnu::target("avx2")]] Avx2Bytes lookup(Avx2Bytes table) const {
    return {_mm256_shuffle_epi8(table.v, v)};
  }
  [[gnu::always_inline, gnu::target("avx2")]] Avx2Bytes in_range(char first, int count) const {
    return (*this + splat(static_cast<char>(0x80 - first))) < splat(static_cast<char>(-128 + count));
  }
  [[gnu::always_inline, gnu::target("bmi2")]] static uint32_t extract(uint32_t x, uint32_t mask) {
    return _pext_u32(x, mask);
  }
};
#endif

#if RATFOR_SSE2
using NativeBytes = Sse2Bytes;
#else
using NativeBytes = ScalarBytes;
#endif

/// Whether the copy loop takes spans: only where the bytes are a register's.
inline constexpr bool kSpans = RATFOR_SSE2 != 0;

}  // namespace ratfor::fast
