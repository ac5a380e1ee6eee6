// Where output lines come from, for line markers.
#include "input/origin.h"

#include <utility>

namespace ratfor {

namespace {

// Whether replacement texts noted by note_replacement_lines may still be
// being read: no file character has been read since, and the stack holds
// more than it did beneath them.
bool replacement_pending(Reading& cx) {
  IncludeState& inc = cx.include;
  if (inc.replacement_pending && (cx.chars.chars_read() != inc.replacement_read_at ||
                                  cx.chars.pushback_top <= inc.replacement_base))
    inc.replacement_pending = false;
  return inc.replacement_pending;
}

// The line ends of those texts still on the stack, read and counted later.
int pending_lines(const Reading& cx) {
  const CharSource& src = cx.chars;
  int lines = 0;
  // The last byte of a text pushed onto an empty stack may have stepped the
  // stream back instead, leaving the base one below the stack's bottom.
  int bottom = cx.include.replacement_base + 1 < 0 ? 0 : cx.include.replacement_base + 1;
  for (int i = bottom; i <= src.pushback_top; ++i) lines += src.pushback_buffer[i] == '\n';
  return lines;
}

}  // namespace

void take_origin_now(Reading& cx) {
  IncludeState& inc = cx.include;
  const int level = inc.current_level();
  cx.origins.origin.name = inc.current_path(cx.settings.source_name);
  int64_t line = inc.line_number[level] + inc.uncounted_lines[level];
  // The line ends of replacement texts are taken off when they are pushed;
  // those not read yet have not been counted either.
  if (replacement_pending(cx)) line += pending_lines(cx);
  // What the stack carries into an include file is read before its first
  // line, while line ends that are not its own are counted there.
  cx.origins.origin.line = line < 1 ? 1 : line;
}

void take_include_origin(Reading& cx) {
  std::swap(cx.origins.origin, cx.origins.statement);
  take_origin_now(cx);
}

void restore_statement_origin(Reading& cx) { std::swap(cx.origins.origin, cx.origins.statement); }

void note_replacement_lines(Reading& cx, const char* text) {
  IncludeState& inc = cx.include;
  if (inc.include_level < 0) return;
  int lines = 0;
  int length = 0;
  for (; text[length]; ++length) lines += text[length] == '\n';
  if (lines == 0) return;
  inc.uncounted_lines[inc.include_level] -= lines;
  // A text pushed while others are still being read lies above them.
  if (!replacement_pending(cx)) {
    inc.replacement_pending = true;
    inc.replacement_base = cx.chars.pushback_top - length;
    inc.replacement_read_at = cx.chars.chars_read();
  }
}

void carry_pushed_lines(Reading& cx, int level, int kept) {
  const CharSource& src = cx.chars;
  if (level < 1) return;
  int lines = -kept;
  for (int i = 0; i <= src.pushback_top; ++i) lines += src.pushback_buffer[i] == '\n';
  if (lines <= 0) return;
  cx.include.uncounted_lines[level - 1] += lines;
  cx.include.uncounted_lines[level] -= lines;
}

void take_statement_origin_now(Reading& cx, bool line_pending) {
  // A string's data line may take more than one statement to complete (EOS
  // may read as a label and a slash).
  if (cx.origins.kept && line_pending) return;
  cx.origins.kept = false;
  take_origin_now(cx);
}

}  // namespace ratfor
