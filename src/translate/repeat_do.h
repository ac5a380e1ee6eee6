// repeat, until and do: the two loops whose head is written when they open
// and whose foot is written when the statement after the body is seen.
#pragma once

namespace ratfor {

struct Context;

/// Writes the top of a repeat loop; stores L+1 in `current_label`.
void begin_repeat(Context& cx, int& current_label);
/// Writes the foot of the repeat whose entry holds `label` (L+1), reading the
/// until and its condition when `next_kind` is an until.
void end_repeat(Context& cx, int label, int next_kind);
/// Writes the Fortran do statement; stores L in `current_label`.
void begin_do(Context& cx, int& current_label);
/// Writes the two continue lines that end the do of label L.
void end_do(Context& cx, int label);

}  // namespace ratfor
