// The one out-of-line step of writing onto the line: a span that ran past
// the last column is moved onto a continuation line.
#include "translate/fast/line.h"

#include "input/vector16.h"

namespace ratfor::fast {

// Takes the characters that a span wrote onto the line past its last
// column, up to `col`: the line is continued before the first of them, as
// appending them one at a time would, and they go to the continuation line;
// returns the new column.
int continue_past_line(Output& out, int col) {
  const int n = col - Output::kLastColumn;
  constexpr int kBytes = NativeBytes::kBytes;
  static_assert(Output::kRoomPastLastColumn >= 2 * kBytes && Output::kTextColumn + 2 * kBytes < Output::kLastColumn,
                "two vectors' bytes past the last column fit in its room and on the continuation line");
  if (n <= 2 * kBytes) {
    // Two vectors' bytes from the last column on, which the line has room
    // for, taken before the line end is written there: the first goes
    // through the continuation, the others after it in two copies (what
    // they carry past the n bytes lies in the new line's spare room).
    const NativeBytes v = NativeBytes::load(out.output_line + Output::kLastColumn);
    const NativeBytes w = NativeBytes::load(out.output_line + Output::kLastColumn + kBytes);
    out.output_column = Output::kLastColumn;
    out.out_char(out.output_line[Output::kLastColumn]);
    const int at = out.output_column - 1;
    v.store(out.output_line + at);
    w.store(out.output_line + at + kBytes);
    return at + n;
  }
  char over[kTokenSize];
  std::memcpy(over, out.output_line + Output::kLastColumn, static_cast<std::size_t>(n));
  out.output_column = Output::kLastColumn;
  out.out_text(over, n);
  return out.output_column;
}

}  // namespace ratfor::fast
