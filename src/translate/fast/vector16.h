// Sixteen bytes at a time: whether the fast path's spans use the SSE2
// instructions, or the scalar code that a machine without them (arm64
// among them) runs. A build with RATFOR_VECTOR off (RATFOR_NO_VECTOR
// defined) takes the scalar code on any machine, so that it is tested.
#pragma once

#if defined(__SSE2__) && !defined(RATFOR_NO_VECTOR)
#define RATFOR_SSE2 1
#include <emmintrin.h>
#else
#define RATFOR_SSE2 0
#endif
