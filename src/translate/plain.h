// Plain statements and conditions: the routines that copy Ratfor text that
// is Fortran already, token by token, joining lines after operators.
#pragma once

#include <string>

namespace ratfor {

struct Context;
struct RunOn;

/// Writes an ordinary statement whose first token is `first`, in a buffer
/// of 132 bytes.
void translate_other(Context& cx, const char* first);
/// translate_other for a statement that nothing open can be closed after:
/// without line markers the plain statements that follow are written too,
/// up to one the parse loop must begin. Returns that one's kind when its
/// first token is read into `first` already (a keyword, a brace or a
/// semicolon), 0 when it is left unread.
int translate_plain_run(Context& cx, char* first);
/// translate_other for a statement that open statements may be completed
/// by: without line markers the next statement's first token may be read
/// into `first` as the parse loop reads it. Returns its kind, 0 when it is
/// left unread.
int translate_other_ahead(Context& cx, char* first);
/// Writes the statement label `label`, in a buffer of 132 bytes, and leaves
/// the line open.
void translate_label(Context& cx, const char* label);
/// Copies the rest of a statement to the output line, up to its end. With
/// `run` (see copy_plain_tokens), plain statements that follow may be
/// copied too, their lines written; true when that happened, and the last
/// line is written as well.
bool copy_statement_rest(Context& cx, RunOn* run = nullptr);
/// copy_statement_rest with `depth` parentheses open, beginning with the
/// token of `kind` in `token` (132 bytes), already read.
void copy_statement_rest_from(Context& cx, int depth, int kind, char* token);
/// What copy_statement_rest does with a token of `kind` in `token` that it
/// has read and that does not end the statement (no semicolon, line end,
/// brace or end of input): the line ends after a continuation token are
/// read past, the text it would write is appended to `kept`, and the
/// parentheses are counted in `depth`.
void copy_statement_token(Context& cx, std::string& kept, int kind, char* token, int& depth);
/// Copies a parenthesised condition, both parentheses included.
void copy_condition(Context& cx);

}  // namespace ratfor
