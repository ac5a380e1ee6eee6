// Macro definitions: define statements in both forms, and the replacement of
// defined words by pushing their text back onto the input. expand_token is
// the stage's fast half, inline: most tokens are not words and pass straight
// through from the scanner.
#pragma once

#include "input/reading.h"
#include "input/scanner.h"

namespace ratfor {

/// count_expansions with `seen`, the characters read (chars_read()).
inline bool count_expansions_at(Reading& cx, int n, uint64_t seen) {
  const int before = seen != cx.macros.chars_seen ? 0 : cx.macros.expansions;
  if (before + n > MacroState::kMaxExpansions) return false;
  cx.macros.chars_seen = seen;
  cx.macros.expansions = before + n;
  return true;
}

/// Counts `n` replacement texts about to be read, as n calls of
/// count_expansion would, when none of them would end the run; false, with
/// nothing counted, when one would.
inline bool count_expansions(Reading& cx, int n) { return count_expansions_at(cx, n, cx.chars.chars_read()); }

/// count_expansions right after push_back_taken, whose byte is still unread.
inline bool count_expansions_taken(Reading& cx, int n) {
  return count_expansions_at(cx, n, cx.chars.chars_read_taken());
}

/// Counts one replacement text about to be read; a long run of them with no
/// file character read in between is a definition that loops, which ends the run.
void count_expansion(Reading& cx);

/// Ends the run for a definition that loops: count_expansion's report.
[[gnu::cold]] void definition_loops(Reading& cx);

/// count_expansion right after push_back_taken, whose byte is still unread.
inline void count_expansion_taken(Reading& cx) {
  if (!count_expansions_taken(cx, 1)) [[unlikely]] definition_loops(cx);
}

/// expand_token's work for a WORD just scanned into `buf`.
int expand_word(Reading& cx, char* buf, int n);

/// Reads the rest of a define statement into `name` and `text`.
void getdef(Reading& cx, char* name, int name_size, char* text, int text_size);

/// getdef, into a name buffer of `name_size` bytes, and the entry of its
/// definition, for a define statement that reads the same straight from the
/// stream's buffer, which is left as getdef leaves it: the characters after
/// the word define are the next to read, and nothing is pushed back. False,
/// with nothing read, for any other statement, which getdef must read.
bool enter_define_straight(Reading& cx, int name_size);

/// The next token after expansion; a WORD comes back in lower case.
inline int expand_token(Reading& cx, char* buf, int n) {
  int kind = scan_token(cx, buf, n);
  return kind == WORD ? expand_word(cx, buf, n) : kind;
}

}  // namespace ratfor
