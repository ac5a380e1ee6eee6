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

  /// Texts are stored one after the other, each with its terminator, so
  /// that no more of them can be open than the area has bytes.
  static constexpr int kMaxDepth = kAreaSize;

  char for_increments[kAreaSize] = {};
  int for_depth = 0;  ///< open for statements whose text is stored
  /// Where the text of the for at each depth (1 to for_depth) begins in
  /// for_increments, and its length.
  int text_start[kMaxDepth + 1] = {};
  int text_length[kMaxDepth + 1] = {};
};

/// Reads a for clause, writes its head, stores its increment; L+1 in `current_label`.
void begin_for(Context& cx, int& current_label);
/// Writes the foot of the for whose entry holds `label` (L+1).
void end_for(Context& cx, int label);

}  // namespace ratfor
