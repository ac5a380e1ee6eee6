// Where output lines come from, for line markers. A statement's lines come
// from the line of its first token, in the file that holds it; the lines
// that close statements come from the statement that completed them, so the
// origin is taken when a statement begins and kept until the next one does.
//
// The line is the file's own, which is not always the line count of the
// reports: that count leaves out line ends joined inside strings and read in
// definitions, and counts those of replacement texts. The reading side notes
// each difference here, at no cost to a run without markers but a branch.
//
// The bookkeeping belongs to the reading chain, which knows the files and
// their lines; the output reads the origin it keeps when it writes a marker.
#pragma once

#include "input/reading.h"

namespace ratfor {

/// Makes the current line of the file being read the origin of the lines
/// written from now on.
void take_origin_now(Reading& cx);

/// take_origin_now when the run writes line markers; nothing otherwise.
inline void take_origin(Reading& cx) {
  if (cx.origins.markers) take_origin_now(cx);
}

/// The origin of a statement that begins now: its own line, unless it
/// completes the data line that a string statement left pending (the output
/// line is still `line_pending`).
void take_statement_origin_now(Reading& cx, bool line_pending);

/// take_statement_origin_now when the run writes line markers.
inline void take_statement_origin(Reading& cx, bool line_pending) {
  if (cx.origins.markers) take_statement_origin_now(cx, line_pending);
}

/// Takes the line of an include statement as the origin of the line it
/// passes through, keeping the origin of the statement around it.
void take_include_origin(Reading& cx);

/// Gives the statement around an include statement its origin back.
void restore_statement_origin(Reading& cx);

/// Notes a text just pushed back that the file does not hold (a replacement
/// text, the line end that closes a cut string): its line ends will be
/// counted as they are read, but they are no lines of the file.
void note_replacement_lines(Reading& cx, const char* text);

/// The line ends waiting on the push-back stack are read, and counted, in the
/// include file just opened at `level`, though none of them is one of its
/// lines: they belong to the including file, or to no file. `kept` of them,
/// on top of the stack, count in the including file all the same.
void carry_pushed_lines(Reading& cx, int level, int kept);

}  // namespace ratfor
