// Plain statements and conditions: the routines that copy Ratfor text that
// is Fortran already, token by token, joining lines after operators.
#pragma once

namespace ratfor {

struct Context;

/// Writes an ordinary statement whose first token is `first`, in a buffer
/// of 132 bytes.
void translate_other(Context& cx, const char* first);
/// Writes the statement label `label` and leaves the line open.
void translate_label(Context& cx, const char* label);
/// Copies the rest of a statement to the output line, up to its end.
void copy_statement_rest(Context& cx);
/// Copies a parenthesised condition, both parentheses included.
void copy_condition(Context& cx);

}  // namespace ratfor
