// Fortran output lines and generated labels.
#include "translate/output.h"

#include <algorithm>
#include <cerrno>

#include "driver/diagnostics.h"

namespace ratfor {

namespace {
constexpr std::size_t kFlushAt = 60 * 1024;
}

Output::Output() { buffer_.reserve(kFlushAt + kLastColumn + 2); }

void Output::out_number(int value) {
  char digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  if (output_column + n <= kLastColumn) {
    char* dst = output_line + output_column;
    output_column += n;
    while (n > 0) *dst++ = digits[--n];
    return;
  }
  while (n > 0) out_char(digits[--n]);
}

void Output::out_line_end() {
  if (line_markers) mark_line();
  output_line[output_column++] = '\n';
  buffer_.append(output_line, static_cast<std::size_t>(output_column));
  output_column = 0;
  if (buffer_.size() >= kFlushAt) flush();
}

void Output::continue_line() {
  out_line_end();
  for (int i = 0; i < kLabelColumns; ++i) output_line[i] = ' ';
  output_line[kContinuationColumn] = kContinuationMark;
  output_column = kTextColumn;
  continuing_ = line_markers;
}

// Writes the marker that the pending line needs, if any, and counts the line
// as the compiler will: each physical line after a marker is one more.
void Output::mark_line() {
  if (!continuing_ && (!marked_ || counted_line_ != origin.line || marked_name_ != origin.name)) {
    buffer_ += "# ";
    buffer_ += std::to_string(origin.line);
    buffer_ += " \"";
    // The compiler reads a backslash or a quote in the name after a
    // backslash; a line end would end the marker.
    for (char c : origin.name) {
      if (c == '\\' || c == '"' || c == '\n') buffer_ += '\\';
      buffer_ += c == '\n' ? 'n' : c;
    }
    buffer_ += "\"\n";
    marked_ = true;
    marked_name_ = origin.name;
    counted_line_ = origin.line;
  }
  continuing_ = false;
  // A line end inside the text (a line end read as a name) makes a line too.
  counted_line_ += 1 + std::count(output_line, output_line + output_column, '\n');
}

void Output::out_goto(int label) {
  if (after_jump == 1) return;
  out_tab();
  out_string("goto ");
  out_number(label);
  out_line_end();
}

void Output::out_continue(int label) {
  after_jump = 0;
  if (label <= 0 && output_column == 0) return;
  if (label > 0) out_number(label);
  out_tab();
  out_string("continue");
  out_line_end();
}

int Output::new_labels(int count) {
  int first = next_label;
  if (first + count - 1 > kLastLabel) diag->fatal_error("too many labels.");
  next_label += count;
  return first;
}

void Output::flush() {
  if (buffer_.empty()) return;
  std::size_t n = buffer_.size();
  if (text) {
    text->append(buffer_);
  } else if (file) {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file) != buffer_.size() && !write_failed) {
      write_failed = true;
      write_error = errno;
    }
  }
  buffer_.clear();
  if (diag) diag->count_written(n);
}

}  // namespace ratfor
