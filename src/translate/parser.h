// Parse loop and statement stack: statements are classified by their first
// token, handed to their handlers, and closed when the statement after them
// shows that they are complete. There is no syntax tree: the stack of open
// statements is the only memory of the structure.
#pragma once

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
  int current_label = 0;       ///< the label the last opening handler stored
  bool have_lookahead = false; ///< a classified first token waits to be used
  int lookahead_kind = 0;
  char lookahead_text[kTokenSize] = {};
  /// Where the waiting token's text is: lookahead_text, or the parse loop's
  /// own buffer while it closes statements.
  const char* lookahead_at = lookahead_text;
};

/// Translates the whole input; returns at its end.
void parse_statements(Context& cx);

/// Reads the first token of the next statement into `buf` (132 bytes) and
/// returns the statement's kind.
int classify_statement(Context& cx, char* buf);

/// Keeps the token just classified, `text` in a buffer of 132 bytes, so
/// that the next classify_statement returns it again without reading.
void keep_lookahead(Context& cx, int kind, const char* text);

/// Closes, from the top down, the open statements that the statement just
/// finished completes, given the kind of the statement that follows.
void close_statements(Context& cx, StatementStack& stack, int next_kind);

}  // namespace ratfor
