// Fortran output lines and generated labels.
#include "translate/output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "input/text.h"

namespace ratfor {


Output::Output() : buffer_(new char[kBufferSize]()) { output_line = buffer_.get(); }

void Output::put_bytes(const char* s, std::size_t n) {
  while (n > 0) {
    std::size_t room = kBufferSize - used_;
    std::size_t k = n < room ? n : room;
    std::memcpy(buffer_.get() + used_, s, k);
    used_ += k;
    s += k;
    n -= k;
    if (used_ == kBufferSize) flush();
  }
}

void Output::out_number(int value) {
  if (five_digits(value) && output_column + 5 <= kLastColumn) {  // a generated label
    put_five_digits(output_line + output_column, value);
    output_column += 5;
    return;
  }
  out_digits(value);
}

void Output::out_digits(int value) {
  // The character codes and indexes of a string's data statement.
  if (value >= 0 && value < 1000 && output_column + 3 <= kLastColumn) {
    char* dst = output_line + output_column;
    unsigned v = static_cast<unsigned>(value);
    if (v < 10) {
      dst[0] = static_cast<char>('0' + v);
      output_column += 1;
    } else if (v < 100) {
      std::memcpy(dst, kDigitPairs.text + 2 * v, 2);
      output_column += 2;
    } else {
      dst[0] = static_cast<char>('0' + v / 100);
      std::memcpy(dst + 1, kDigitPairs.text + 2 * (v % 100), 2);
      output_column += 3;
    }
    return;
  }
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

void Output::out_line_end_slow() {
  // With markers the line is assembled apart; one begun in the buffer before
  // markers were asked for is moved there first.
  if (output_line != apart_) {
    std::memmove(apart_, output_line, static_cast<std::size_t>(output_column));
    output_line = apart_;
  }
  mark_line();
  output_line[output_column++] = '\n';
  put_bytes(output_line, static_cast<std::size_t>(output_column));
  output_column = 0;
  if (used_ >= flush_at_) flush();
}


// Writes the marker that the pending line needs, if any, and counts the line
// as the compiler will: each physical line after a marker is one more.
void Output::mark_line() {
  static const LineOrigin kNone;
  const LineOrigin& from = origin ? *origin : kNone;
  // Text that broken input put into columns 1 to 6 can make the compiler
  // read a line as the continuation of the one before: no marker may stand
  // between them.
  const bool reads_as_continuation = output_column > kContinuationColumn &&
                                     std::memcmp(output_line, "     ", kContinuationColumn) == 0 &&
                                     output_line[kContinuationColumn] != ' ' &&
                                     output_line[kContinuationColumn] != '0';
  if (!continuing_ && !reads_as_continuation &&
      (!marked_ || counted_line_ != from.line || marked_name_ != from.name)) {
    std::string marker = "# ";
    marker += std::to_string(from.line);
    marker += " \"";
    // The compiler reads a backslash or a quote in the name after a
    // backslash; a line end would end the marker.
    for (char c : from.name) {
      if (c == '\\' || c == '"' || c == '\n') marker += '\\';
      marker += c == '\n' ? 'n' : c;
    }
    marker += "\"\n";
    put_bytes(marker.data(), marker.size());
    marked_ = true;
    marked_name_ = from.name;
    counted_line_ = from.line;
  }
  continuing_ = false;
  // A line end inside the text (a line end read as a name) makes a line too.
  counted_line_ += 1 + std::count(output_line, output_line + output_column, '\n');
}

void Output::out_text_slow(const char* s, int n) {
  while (n > 0) {
    if (output_column >= kLastColumn) continue_line();
    const int k = std::min(n, kLastColumn - output_column);
    copy_short(output_line + output_column, s, static_cast<std::size_t>(k));
    output_column += k;
    s += k;
    n -= k;
  }
}

void Output::out_paren_goto_slow(int label) {
  if (after_jump != 1 && five_digits(label) && output_column >= kTextColumn) {
    // The jump's eleven characters, continued on the next line where they
    // do not fit, as one at a time would be.
    char jump[11];
    std::memcpy(jump, ")goto ", 6);
    put_five_digits(jump + 6, label);
    out_text_slow(jump, 11);
    out_line_end();
    return;
  }
  out_char(')');
  out_goto(label);
}

void Output::out_goto_slow(int label) {
  if (five_digits(label)) {
    // A jump that ends a pending line is put after it in one go when it fits.
    int col = output_column < kTextColumn ? kTextColumn : output_column;
    if (col + 10 <= kLastColumn) {
      std::memcpy(output_line + output_column, "        ", 8);  // the line has room past column 7
      std::memcpy(output_line + col, "goto ", 5);
      put_five_digits(output_line + col + 5, label);
      output_column = col + 10;
      out_line_end();
      return;
    }
  }
  out_tab();
  out_literal("goto ");
  out_number(label);
  out_line_end();
}

void Output::out_continue_slow(int label) {
  if (label <= 0 && output_column == 0) return;
  if (label > 0) out_number(label);
  out_tab();
  out_literal("continue");
  out_line_end();
}

int Output::new_labels(int count) {
  int first = next_label;
  if (first + count - 1 > kLastLabel) reporter->fatal_error("too many labels.");
  next_label += count;
  return first;
}

void Output::flush() {
  if (used_ == 0) return;
  std::size_t n = used_;
  if (text) {
    text->append(buffer_.get(), n);
  } else if (file) {
    if (std::fwrite(buffer_.get(), 1, n, file) != n && !write_failed) {
      write_failed = true;
      write_error = errno;
    }
  }
  sent_ += n;
  used_ = 0;
  // A pending line in the buffer moves to its start.
  if (output_line != apart_) {
    std::memmove(buffer_.get(), output_line, static_cast<std::size_t>(output_column));
    output_line = buffer_.get();
  }
  if (write_failed && write_error == EPIPE && reporter) reporter->lose_reader();
  if (reporter) reporter->count_written(n);
}

}  // namespace ratfor
