// Where output lines come from, for line markers. A statement's lines come
// from the line of its first token, in the file that holds it; the lines
// that close statements come from the statement that completed them, so the
// origin is taken when a statement begins and kept until the next one does.
#pragma once

#include "context.h"

namespace ratfor {

/// Makes the current line of the file being read the origin of the lines
/// written from now on.
void take_origin_now(Context& cx);

/// take_origin_now when the run writes line markers; nothing otherwise.
inline void take_origin(Context& cx) {
  if (cx.out.line_markers) take_origin_now(cx);
}

}  // namespace ratfor
