// A statement's span over 32 bytes for machines with AVX2, on its own for
// the tests: simple_span (simple_span.inc) once more, over Avx2Bytes, built
// for AVX2 alone and kept apart in a namespace of its own, so that nothing
// built for AVX2 stands in for the code that any x86-64 runs. The copy loop
// has its own such copy, inlined into its AVX2 form (token_copy.cc).
#include "translate/fast/spans.h"

#if RATFOR_AVX2
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace ratfor::fast {
namespace wide {
namespace {
#include "translate/fast/simple_span.inc"
}  // namespace
}  // namespace wide

Span wide_simple_span(const DefinitionTable& defs, const unsigned char* p, int d, int room, char* dst) {
  return wide::simple_span<Avx2Bytes>(defs, p, d, room, dst);
}
}  // namespace ratfor::fast

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif
