// Parse loop and statement stack: statements are classified by their first
// token, handed to their handlers, and closed when the statement after them
// shows that they are complete. There is no syntax tree: the stack of open
// statements is the only memory of the structure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/tokens.h"
#include "translator_limits.h"

namespace ratfor {

struct Context;

/// The open compound statements, innermost on top; entry 0 is a bottom marker.
struct StatementStack {
  static constexpr int kEntries = limits::kStatementEntries;

  int kind[kEntries] = {};
  int label[kEntries] = {};
  int stack_top = 0;
};

/// The parse loop's state that outlives one statement.
struct ParserState {
  /// Where each open statement began, by its place on the statement stack,
  /// for the note of an end of input that leaves it open (one-line reports
  /// only): the line of its first token, and its file as the include state
  /// numbers them (IncludeState::opened_number). Noted in the place above
  /// the top before the push, so one more place than entries. Kept beside
  /// the stack, not in it: the parse loop runs faster so.
  int64_t opened_line[StatementStack::kEntries + 1] = {};
  std::size_t opened_file[StatementStack::kEntries + 1] = {};
  int current_label = 0;       ///< the label the last opening handler stored
  bool have_lookahead = false; ///< a classified first token waits to be used
  int lookahead_kind = 0;
  /// The waiting token's text: in the parse loop's own buffer, where it
  /// stays while the loop closes statements.
  const char* lookahead_at = nullptr;
};

/// Translates the whole input; returns at its end.
void parse_statements(Context& cx);

/// Reads the first token of the next statement into `buf` (132 bytes) and
/// returns the statement's kind.
int classify_statement(Context& cx, char* buf);

/// The kind of a statement whose first token, read as classify_statement
/// reads it (not a blank or a line end), is of `token_kind` with its text in
/// `buf` (132 bytes).
int statement_kind(int token_kind, const char* buf);

/// Drops the token that the parse loop kept, which the caller has seen the
/// kind of; reads and drops the next statement's first token when none is.
void drop_lookahead(Context& cx);

}  // namespace ratfor
