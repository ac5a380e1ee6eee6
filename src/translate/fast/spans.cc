// A statement's and a condition's span over 32 bytes for machines with
// AVX2, on their own for the tests: simple_span (simple_span.inc) and
// condition_span (condition_span.inc, with a condition's word fold) once
// more, over Avx2Bytes, built
// as the copy loop's AVX2 form is (token_copy.cc, which has its own copy)
// and kept apart in a namespace of its own, so that nothing built for AVX2
// stands in for the code that any x86-64 runs.
#include "translate/fast/spans.h"

#if RATFOR_AVX2
#include "translate/fast/wide_begin.inc"

namespace ratfor::fast {
namespace wide {
namespace {
#include "translate/fast/simple_span.inc"
#include "translate/fast/condition_span.inc"
}  // namespace
}  // namespace wide

Span wide_simple_span(const DefinitionTable& defs, const unsigned char* p, int d, char* dst) {
  return wide::simple_span<Avx2Bytes>(defs, p, d, dst);
}

Span wide_condition_span(const DefinitionTable& defs, const unsigned char* p, int d, char* dst) {
  return wide::condition_span<Avx2Bytes>(defs, p, d, dst);
}

int wide_fold_word(const unsigned char* p, char* dst) { return wide::fold_word_by_nibbles<Avx2Bytes>(p, dst); }
}  // namespace ratfor::fast

#include "translate/fast/wide_end.inc"
#endif
