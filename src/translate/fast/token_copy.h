// Token copy: the copy loop of a statement's rest or a condition, token by
// token straight from the buffer (or from a scratch copy of a replacement
// text), with spans where a run of simple tokens begins.
#pragma once

#include "translate/fast/defined_names.h"
#include "translate/fast/fast_path.h"

namespace ratfor::fast {
// Copies plain tokens from [*at, e) and moves *at past them, of a condition
// or of a statement's rest as `condition` says. In the buffer (`scratch`
// false, `text_end` and `nested` unused) a defined word is replaced in place
// by copy_text; in a scratch copy of a replacement text, whose text part
// ends at `text_end`, a
// defined word of the text part stops the copy after it and is returned in
// `nested`, and the copy stops at the first token that begins past the text
// (the buffer reads on from there), or hands that token over when it comes
// after a token that continues the statement.
template <bool condition, bool scratch>
PlainStop copy_run(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                   const unsigned char* text_end, NestedWord* nested, RunOn* run = nullptr);
extern template PlainStop copy_run<false, true>(Context&, const unsigned char**, const unsigned char*, int*,
                                               const unsigned char*, NestedWord*, RunOn*);
extern template PlainStop copy_run<true, true>(Context&, const unsigned char**, const unsigned char*, int*,
                                              const unsigned char*, NestedWord*, RunOn*);

// copy_run for the mode given at run time.
template <bool scratch>
PlainStop copy_run_in(Context& cx, const unsigned char** at, const unsigned char* e, int* depth, bool condition,
                      const unsigned char* text_end, NestedWord* nested, RunOn* run = nullptr) {
  return condition ? copy_run<true, scratch>(cx, at, e, depth, text_end, nested)
                   : copy_run<false, scratch>(cx, at, e, depth, text_end, nested, run);
}


}  // namespace ratfor::fast
