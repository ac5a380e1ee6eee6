// Fortran output lines and generated labels.
//
// One line is assembled at a time in fixed columns (label 1-5, continuation
// mark in 6, text 7-72), in its place at the end of a large buffer of lines,
// where a line end leaves it; the buffer goes to the sink in big writes. The
// lines that are a generated jump or a generated label's continue alone, the
// most common of all, are written there whole in one go. With line markers,
// which go in front of a line, the line is assembled apart and copied after
// its marker.
//
// With line markers, each initial line whose Ratfor origin is not the line a
// Fortran compiler would count for it gets a `# N "NAME"` line in front, so
// that the compiler's messages and the debugger name Ratfor lines. The
// reading chain keeps `origin`, where the lines written come from, as the
// statement code asks (origin.h); continuation lines never get a marker of
// their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "input/reading.h"
#include "input/text.h"
#include "translator_limits.h"

namespace ratfor {

/// The three digits of each number from 0 to 999, four bytes apart, so
/// that a label's first three digits are one copy of four bytes.
struct DigitTriples {
  char text[4000] = {};
  constexpr DigitTriples() {
    for (int i = 0; i < 1000; ++i) {
      text[4 * i] = static_cast<char>('0' + i / 100);
      text[4 * i + 1] = static_cast<char>('0' + i / 10 % 10);
      text[4 * i + 2] = static_cast<char>('0' + i % 10);
    }
  }
};
/// The one table of digit triples.
inline constexpr DigitTriples kDigitTriples;

/// Copies the `n` bytes at s to d in copies of fixed size, the last of which
/// may overlap the one before, reading and writing no byte outside the n:
/// for the short texts of a line, where a call of memcpy costs more.
inline void copy_short(char* d, const char* s, std::size_t n) {
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(d + i, s + i, 16);
    std::memcpy(d + n - 16, s + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 8, s + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(d, s, 4);
    std::memcpy(d + n - 4, s + n - 4, 4);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

/// The output line, the label counter and the after-jump flag.
struct Output {
  static constexpr int kLabelColumns = 5;        ///< columns 1-5 hold a label
  static constexpr int kContinuationColumn = 5;  ///< index of column 6, the continuation mark's
  static constexpr int kTextColumn = 6;          ///< index of column 7, where statement text begins
  static constexpr int kLastColumn = limits::kLastColumn;
  static constexpr int kFirstLabel = limits::kFirstLabel;
  static constexpr int kLastLabel = limits::kLastLabel;
  static constexpr char kContinuationMark = '*';
  /// Bytes of the line past its last column that writers may fill before
  /// they continue it (a token, a span, its line end): a fast path copies a
  /// short text in one go and moves what ran past the last column after.
  static constexpr int kRoomPastLastColumn = 2 + limits::kTokenSize;

  Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  /// Appends `c`; a full line is written first and a continuation line begun.
  void out_char(char c) {
    if (output_column >= kLastColumn) continue_line();
    output_line[output_column++] = c;
  }
  /// Appends the `n` characters at `s`.
  void out_text(const char* s, int n) {
    const int col = output_column;  // in locals: the line's bytes may alias the members
    if (col + n <= kLastColumn) {
      char* const line = output_line;
      for (int i = 0; i < n; ++i) line[col + i] = s[i];
      output_column = col + n;
      return;
    }
    out_text_slow(s, n);
  }
  /// Appends the characters of `s` up to its NUL.
  void out_string(const char* s) {
    int col = output_column;  // in registers: the line's bytes may alias the members
    char* line = output_line;
    for (; *s; ++s) {
      if (col >= kLastColumn) {
        output_column = col;
        continue_line();
        col = output_column;
        line = output_line;
      }
      line[col++] = *s;
    }
    output_column = col;
  }
  /// out_string of a string literal, whose length is known here.
  template <std::size_t N>
  void out_literal(const char (&s)[N]) {
    out_text(s, static_cast<int>(N - 1));
  }
  /// out_tab and then out_literal of `s`, in two copies of fixed size where
  /// the line has room.
  template <std::size_t N>
  void out_tab_literal(const char (&s)[N]) {
    constexpr int n = static_cast<int>(N - 1);
    const int col = output_column < kTextColumn ? kTextColumn : output_column;
    if (col + n <= kLastColumn) {
      std::memcpy(output_line + output_column, "        ", 8);  // the line has room past column 7
      std::memcpy(output_line + col, s, n);
      output_column = col + n;
      return;
    }
    out_tab();
    out_literal(s);
  }
  /// Appends the decimal digits of `value` (0 to 99999).
  void out_number(int value);
  /// Pads with blanks so that the next character goes to column 7.
  void out_tab() {
    if (output_column >= kTextColumn) return;
    std::memcpy(output_line + output_column, "        ", 8);  // the line has room past column 7
    output_column = kTextColumn;
  }
  /// Writes the pending line with its newline and empties it.
  void out_line_end() {
    if (line_markers) return out_line_end_slow();
    // The line is in its place already: its newline ends it, and the next
    // begins after it.
    const int col = output_column;
    char* const line = output_line;
    line[col] = '\n';
    const std::size_t used = used_ + static_cast<std::size_t>(col) + 1;
    used_ = used;
    output_line = line + col + 1;
    output_column = 0;
    if (used >= flush_at_) flush();
  }
  /// Completes the statement with "goto label"; nothing while after_jump is 1.
  void out_goto(int label) {
    if (after_jump == 1) return;
    if (five_digits(label) && whole_line_fits()) {  // the line of a jump alone, written whole
      char* line = output_line;
      std::memcpy(line, "      goto 00000\n", 17);
      put_five_digits(line + 11, label);
      end_whole_line(17);
      return;
    }
    out_goto_slow(label);
  }
  /// out_char(')') and then out_goto(label): the end of an if's test, in
  /// one go where the line has room.
  void out_paren_goto(int label) {
    const int col = output_column;
    if (after_jump != 1 && five_digits(label) && col >= kTextColumn && col + 11 <= kLastColumn) {
      std::memcpy(output_line + col, ")goto ", 6);
      put_five_digits(output_line + col + 6, label);
      output_column = col + 11;
      out_line_end();
      return;
    }
    out_paren_goto_slow(label);
  }
  /// out_goto(jump) and then out_continue(label): the two lines that close
  /// a loop or a then-part, written whole in one go where they may be.
  void out_goto_continue(int jump, int label) {
    if (after_jump != 1 && five_digits(jump) && five_digits(label) && whole_line_fits()) {
      char* lines = output_line;
      std::memcpy(lines, "      goto 00000\n00000 continue\n", 32);
      put_five_digits(lines + 11, jump);
      put_five_digits(lines + 17, label);
      end_whole_line(32);
      return;
    }
    out_goto(jump);
    out_continue(label);
  }
  /// out_number(label), out_tab, out_text(s, n) and out_line_end: a line of
  /// a label and a text, written whole where it may be.
  void out_label_text_line(int label, const char* s, int n) {
    if (five_digits(label) && n <= kLastColumn - kTextColumn && whole_line_fits()) {
      char* line = output_line;
      put_five_digits(line, label);
      line[kLabelColumns] = ' ';
      copy_short(line + kTextColumn, s, static_cast<std::size_t>(n));
      line[kTextColumn + n] = '\n';
      end_whole_line(static_cast<std::size_t>(kTextColumn + n + 1));
      return;
    }
    out_number(label);
    out_tab();
    out_text(s, n);
    out_line_end();
  }
  /// out_continue(first) and then out_continue(second), written whole in
  /// one go where they may be.
  void out_continue_continue(int first, int second) {
    if (five_digits(first) && five_digits(second) && whole_line_fits()) {
      after_jump = 0;
      char* lines = output_line;
      std::memcpy(lines, "00000 continue\n00000 continue\n", 31);
      put_five_digits(lines, first);
      put_five_digits(lines + 15, second);
      end_whole_line(30);
      return;
    }
    out_continue(first);
    out_continue(second);
  }
  /// Writes "label continue"; with label 0 only completes a pending line.
  void out_continue(int label) {
    after_jump = 0;
    if (label <= 0 && output_column == 0) return;  // no label, and no line to complete
    if (five_digits(label) && whole_line_fits()) {  // the line of a label alone, written whole
      char* line = output_line;
      std::memcpy(line, "00000 continue\n", 16);  // its terminator too: one copy of sixteen bytes
      put_five_digits(line, label);
      end_whole_line(15);
      return;
    }
    out_continue_slow(label);
  }
  /// Hands out `count` consecutive labels; beyond 99999 the run ends.
  int new_labels(int count);

  /// Sends the buffered lines to the sink.
  void flush();
  /// Sends the lines on to the sink once `bytes` of them are held (at most
  /// the usual block), so that a run with a bound on what it writes
  /// (Settings::stop_after_bytes) counts its output at that grain.
  void flush_sooner(std::size_t bytes) { flush_at_ = bytes < kFlushAt ? bytes : kFlushAt; }
  /// Bytes of the lines ended so far, sent on or held: every line end adds
  /// to them, so a copier tells by them whether what it wrote stayed on one
  /// line (kept out of continue_line, which the copy loops call inline).
  uint64_t lines_written() const { return sent_ + used_; }

  /// The pending line: in the buffer of lines, at its end, or apart with
  /// line markers. Past its last column there is room for a whole token, so
  /// that a copier may write one there before it knows whether it fits. A
  /// line end moves it: it is read again after any call that may end a line.
  char* output_line = nullptr;
  int output_column = 0;  ///< characters in output_line; 0 when none is pending
  int next_label = kFirstLabel;
  int after_jump = 0;     ///< the statement written last ends in a jump

  std::FILE* file = nullptr;      ///< the sink, when it is a stream
  std::string* text = nullptr;    ///< the sink, when a test reads the output back
  bool write_failed = false;      ///< a write to the stream came up short
  int write_error = 0;            ///< errno of the first short write
  Reporter* reporter = nullptr;   ///< reports too many labels, and counts what is written

  bool line_markers = false;  ///< initial lines are preceded by markers of their origin
  /// Where the lines written from now on come from (with markers): the
  /// reading chain keeps it up (origin.h).
  const LineOrigin* origin = nullptr;

 private:
  static constexpr std::size_t kFlushAt = 60 * 1024;
  /// The bytes a pending line may be written on: its columns and the room past them.
  static constexpr std::size_t kLineRoom = kLastColumn + kRoomPastLastColumn;
  static_assert(kLineRoom >= 32, "a jump and a continue fit in the room of a line");
  /// Lines are held up to kFlushAt bytes, and a pending line after them.
  static constexpr std::size_t kBufferSize = kFlushAt + kLineRoom;

  /// Lines held before they go to the sink: kFlushAt, or less in a run
  /// with a bound on what it writes.
  std::size_t flush_at_ = kFlushAt;

  /// out_line_end with line markers.
  void out_line_end_slow();
  /// Whether a line of at most kLineRoom bytes may be written whole where
  /// the pending line begins: none is pending, and none needs a marker.
  bool whole_line_fits() const { return output_column == 0 && !line_markers; }
  /// Takes the `n` bytes written where the pending line begins as a whole
  /// line, as out_line_end would have.
  void end_whole_line(std::size_t n) {
    used_ += n;
    output_line += n;
    if (used_ >= flush_at_) flush();
  }
  /// Whether `value` has the five digits of a generated label.
  static bool five_digits(int value) { return value >= 10000 && value <= 99999; }
  /// Writes the five digits of `value` (10000 to 99999) at dst: the first
  /// three as four bytes, the fourth of which the last two write over.
  static void put_five_digits(char* dst, int value) {
    unsigned v = static_cast<unsigned>(value);
    unsigned high = v / 100;
    std::memcpy(dst, kDigitTriples.text + 4 * high, 4);
    std::memcpy(dst + 3, kDigitPairs.text + 2 * (v - 100 * high), 2);
  }
  /// out_text of characters that do not all fit on the line: as many as
  /// fit, then the line is continued, as appending them one at a time would.
  void out_text_slow(const char* s, int n);
  /// out_paren_goto where the line has no room for it, or it is not the
  /// common jump.
  void out_paren_goto_slow(int label);
  /// out_goto of a jump that does not make a line of its own here.
  void out_goto_slow(int label);
  /// out_continue of a line that is not written whole.
  void out_continue_slow(int label);
  /// out_number of any value, digit by digit. Kept apart so that the
  /// compiler does not fold a label's digit pairs into this loop.
  [[gnu::noinline]] void out_digits(int value);
  /// Writes the full line and begins a continuation line.
  void continue_line() {
    out_line_end();
    std::memcpy(output_line, "     *", 6);
    static_assert(kLabelColumns == 5 && kContinuationColumn == 5 && kContinuationMark == '*');
    output_column = kTextColumn;
    continuing_ = line_markers;
  }
  void mark_line();

  /// Appends `n` bytes to the buffer of lines, sending it on whenever it fills.
  void put_bytes(const char* s, std::size_t n);

  std::unique_ptr<char[]> buffer_;  ///< lines waiting for the sink, and the pending line after them
  /// The pending line with line markers, which a marker may go in front of.
  char apart_[kLineRoom] = {};
  std::size_t used_ = 0;            ///< bytes of buffer_ in use
  uint64_t sent_ = 0;               ///< bytes sent on from buffer_ so far
  // With markers: the file of the last marker, the line the compiler counts
  // for the next line written, whether a marker has been written at all, and
  // whether the pending line continues the one before.
  std::string marked_name_;
  int64_t counted_line_ = 0;
  bool marked_ = false;
  bool continuing_ = false;
};

}  // namespace ratfor
