// switch, case and default: a choice among blocks of statements by the value
// of an integer expression, written as Fortran's select case construct, so
// that it needs no label and no variable of its own.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace ratfor {

struct Context;

/// What is known of one open switch.
struct OpenSwitch {
  bool seen_default = false;  ///< a default has begun
  std::unordered_set<std::string> values;  ///< its case values so far, in decimal
};

/// The open switches, innermost last; one for each switch entry of the
/// statement stack.
struct SwitchState {
  std::vector<OpenSwitch> open;
};

/// The statement whose first token, the word switch, is in `first` (132
/// bytes). It begins a switch when a parenthesised expression follows and
/// then, past blanks, comments and line ends, a left brace: the select line
/// is written and the result is true. Otherwise it is written as an
/// ordinary statement and the result is false; *next_kind is then the kind
/// of the next statement when its first token has been read into `first`,
/// 0 when that is left unread.
bool begin_switch(Context& cx, char* first, int* next_kind);

/// case or default (`kind`) at the start of a statement directly inside the
/// innermost switch: reads its values and its colon, writes its case line.
void translate_case(Context& cx, int kind);

/// Closes the innermost switch at its right brace.
void end_switch(Context& cx);

}  // namespace ratfor
