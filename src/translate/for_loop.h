// for: the initialisation and the test are written when the loop opens; the
// increment is kept until its body is complete. The increments of nested
// for statements share one area of 200 bytes, innermost last.
#pragma once

#include "translator_limits.h"

namespace ratfor {

struct Context;

/// The saved increment texts of the open for statements.
struct ForState {
  static constexpr int kAreaSize = limits::kForIncrementBytes;

  char for_increments[kAreaSize] = {};
  int for_depth = 0;  ///< open for statements whose text is stored

  /// Offset of the innermost stored text.
  int innermost_offset() const;
};

/// Reads a for clause, writes its head, stores its increment; L+1 in `current_label`.
void begin_for(Context& cx, int& current_label);
/// Writes the foot of the for whose entry holds `label` (L+1).
void end_for(Context& cx, int label);

}  // namespace ratfor
