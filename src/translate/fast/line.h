// Writing onto the output line from the fast path: the column is kept in
// a register by the copy loop, and each helper takes it and returns the new
// one. Short texts are copied in one go, which relies on the line's spare
// room past its last column (Output::kRoomPastLastColumn); a text that does
// not fit goes through the line's own continuation, as the reading chain's
// tokens would.
#pragma once

#include <cassert>
#include <cstring>

#include "input/tokens.h"
#include "translate/fast/tables.h"
#include "translate/output.h"

namespace ratfor::fast {

static_assert(Output::kRoomPastLastColumn >= kWordMax + 1,
              "a word folded onto the line at its last column, and the 0 after it, fit in its spare room");
static_assert(Output::kRoomPastLastColumn >= static_cast<int>(sizeof(OperatorText::text)),
              "an operator's padded text fits in the line's spare room");

// Appends `c` to the line through `out`, which starts a continuation line
// when it is full; returns the new column.
inline int put_char_slow(Output& out, int col, char c) {
  out.output_column = col;
  out.out_char(c);
  return out.output_column;
}

// Appends the `n` characters at `s` through `out`; returns the new column.
inline int put_text_slow(Output& out, int col, const char* s, int n) {
  out.output_column = col;
  out.out_text(s, n);
  return out.output_column;
}

// Takes the characters that a span wrote onto the line past its last
// column, up to `col`: the line is continued before the first of them, as
// appending them one at a time would, and they go to the continuation line;
// returns the new column.
[[gnu::cold, gnu::noinline]] int continue_past_line(Output& out, int col);

// Takes the `length` bytes of a word that fold_word wrote onto the line at
// `col` (`dst`): they stay where they are when they fit, else the line is
// continued before the first of them past its last column, as for a span;
// returns the new column.
inline int keep_folded_word(Output& out, int col, [[maybe_unused]] const char* dst, int length) {
  assert(dst == out.output_line + col);
  if (col + length <= Output::kLastColumn) [[likely]]
    return col + length;
  return continue_past_line(out, col + length);
}

// Appends the `n` characters at `s` to the line, in one copy when they fit
// on it; returns the new column.
inline int put_text(Output& out, int col, const char* s, int n) {
  if (col + n <= Output::kLastColumn) [[likely]] {
    std::memcpy(out.output_line + col, s, static_cast<std::size_t>(n));
    return col + n;
  }
  return put_text_slow(out, col, s, n);
}


// Appends the operator `op` to the line, in one copy of 8 when it fits on
// it; returns the new column.
inline int put_operator(Output& out, int col, const OperatorText* op) {
  if (col + op->width <= Output::kLastColumn) [[likely]] {
    std::memcpy(out.output_line + col, op->text, sizeof op->text);
    return col + op->width;
  }
  return put_text_slow(out, col, op->text, op->width);
}

}  // namespace ratfor::fast
