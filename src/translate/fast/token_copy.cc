// Token copy: the copy loop. Each token is classified by its first byte
// and copied from the input buffer as the reading chain would have rendered
// it: words in lower case, a run of blanks and tabs as one blank, operators
// in their dotted form; the buffer position moves past it only once it is
// copied. Where a run of simple tokens begins and no token is to be read
// twice, a span takes it whole (spans.h); the dispatch a token, which
// mispredicts about once a token, takes the rest. A defined name is read in
// place (defined_names.h). The copy hands over, leaving the byte unread,
// at any token that could read differently through the chain, and after a
// continuation token it takes that token back when the token after it could.
// The loop itself is copy_loop.inc; a statement's copy and a condition's
// run it in a form built for AVX2 where the machine has it, with 32-byte
// spans.
#include "translate/fast/token_copy.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "context.h"
#include "input/chars.h"
#include "input/macros.h"
#include "input/text.h"
#include "input/token_reader.h"
#include "translate/fast/line.h"
#include "translate/fast/spans.h"
#include "translate/fast/statement_start.h"
#include "translate/fast/tables.h"
#include "translate/fast/token_ends.h"
#include "input/vector16.h"
#include "translate/kinds.h"

namespace ratfor::fast {

namespace {

// The span a statement takes: sixteen bytes of the build's vector type.
constexpr int kStatementWindow = NativeBytes::kBytes;
[[gnu::always_inline]] inline Span statement_span(const DefinitionTable& defs, const unsigned char* p, int d,
                                                  char* dst) {
  return simple_span<NativeBytes>(defs, p, d, dst);
}
// A condition's span: its 32 bytes in two halves of the build's vector type.
using ConditionVector = NativeBytes;
// A word in a condition, mostly a name in upper case: sixteen bytes folded
// at once (a statement's words are folded a byte at a time).
constexpr int kFoldBytes = NativeBytes::kBytes;
constexpr bool kStatementsFold = false;
[[gnu::always_inline]] inline int fold_word_at(const unsigned char* p, char* dst) {
  return fold_short_word<NativeBytes>(p, dst);
}

#include "translate/fast/copy_loop.inc"

// The copy loop of the build's vector type, out of line: where the AVX2
// form is taken, its caller pays a test and a jump for the choice, not the
// registers and the frame this one keeps.
template <bool condition, bool scratch>
[[gnu::noinline]] PlainStop copy_narrow(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                                        const unsigned char* text_end, NestedWord* nested, RunOn* run) {
  return copy_loop<condition, scratch>(cx, at, e, depth, text_end, nested, run);
}

}  // namespace

#if RATFOR_AVX2
// The copy of a statement's rest and of a condition once more, built for
// the machines that kWideSpans finds (AVX2, and BMI1, BMI2 and POPCNT for
// the masks) and kept apart in a namespace of its own, so that nothing
// built for them stands in for the code that any x86-64 runs: their spans
// take 32 bytes at once.
#include "translate/fast/wide_begin.inc"
namespace wide {
namespace {
#include "translate/fast/simple_span.inc"
#include "translate/fast/condition_span.inc"

constexpr int kStatementWindow = Avx2Bytes::kBytes;
[[gnu::always_inline]] inline Span statement_span(const DefinitionTable& defs, const unsigned char* p, int d,
                                                  char* dst) {
  return simple_span<Avx2Bytes>(defs, p, d, dst);
}
using ConditionVector = Avx2Bytes;
// A word, in a statement too: 32 bytes folded at once, found by nibbles.
constexpr int kFoldBytes = Avx2Bytes::kBytes;
constexpr bool kStatementsFold = true;
[[gnu::always_inline]] inline int fold_word_at(const unsigned char* p, char* dst) {
  return fold_word_by_nibbles<Avx2Bytes>(p, dst);
}

#include "translate/fast/copy_loop.inc"
}  // namespace

[[gnu::noinline]] PlainStop copy_statement(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                                           RunOn* run) {
  return copy_loop<false, false>(cx, at, e, depth, nullptr, nullptr, run);
}

[[gnu::noinline]] PlainStop copy_condition(Context& cx, const unsigned char** at, const unsigned char* e, int* depth) {
  return copy_loop<true, false>(cx, at, e, depth, nullptr, nullptr, nullptr);
}
}  // namespace wide
#include "translate/fast/wide_end.inc"
#endif

template <bool condition, bool scratch>
PlainStop copy_run(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                   const unsigned char* text_end, NestedWord* nested, RunOn* run) {
#if RATFOR_AVX2
  if constexpr (!scratch)
    if (kWideSpans && cx.settings.wide_spans)
      return condition ? wide::copy_condition(cx, at, e, depth) : wide::copy_statement(cx, at, e, depth, run);
#endif
  return copy_narrow<condition, scratch>(cx, at, e, depth, text_end, nested, run);
}

template PlainStop copy_run<false, true>(Context&, const unsigned char**, const unsigned char*, int*,
                                        const unsigned char*, NestedWord*, RunOn*);
template PlainStop copy_run<true, true>(Context&, const unsigned char**, const unsigned char*, int*,
                                       const unsigned char*, NestedWord*, RunOn*);

}  // namespace ratfor::fast

namespace ratfor {

using namespace fast;

PlainStop copy_pushed_tokens(Context& cx, int* depth, bool condition, RunOn* run) {
  PlainStop stop;
  if (!copy_pushed_back(cx, depth, condition, &stop)) return stop;
  InputStream& in = *cx.chars.stream;
  const unsigned char* p = in.pos();
  stop = copy_run_in<false>(cx, &p, in.limit(), depth, condition, nullptr, nullptr, run);
  in.skip_to(p);
  return stop;
}

PlainStop copy_plain_tokens(Context& cx, int* depth, bool condition, RunOn* run) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return PlainStop::kHandOver;
  InputStream& in = *stream;
  const unsigned char* p = in.pos();
  PlainStop stop = copy_run_in<false>(cx, &p, in.limit(), depth, condition, nullptr, nullptr, run);
  in.skip_to(p);
  return stop;
}

PlainStop copy_condition_start(Context& cx, int* depth) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return PlainStop::kHandOver;
  InputStream& in = *stream;
  const unsigned char* const e = in.limit();
  const unsigned char* b = in.pos();
  if (e - b >= 2 && b[0] == ' ' && b[1] == '(') {
    ++b;  // mostly one blank
  } else {
    while (b < e && kBlankChars.table[*b]) ++b;
    if (b >= e || *b != '(') {
      in.skip_to(b);  // the blanks, as the token reader would skip them
      return PlainStop::kHandOver;
    }
  }
  cx.out.out_char('(');
  const unsigned char* p = b + 1;
  *depth = 1;
  PlainStop stop = copy_run<true, false>(cx, &p, e, depth, nullptr, nullptr);
  in.skip_to(p);
  return stop;
}

}  // namespace ratfor
