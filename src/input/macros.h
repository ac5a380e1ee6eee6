// Macro definitions: define statements in both forms, and the replacement of
// defined words by pushing their text back onto the input.
#pragma once

#include <cstdint>

namespace ratfor {

struct Context;

/// Guards against definitions that expand forever.
struct MacroState {
  static constexpr int kMaxExpansions = 10000;

  int expansions = 0;          ///< texts pushed back since a file character was last read
  uint64_t chars_seen = 0;     ///< file characters read when `expansions` was last counted
};

/// The next token after expansion; a WORD comes back in lower case.
/// (Defined inline in input/expand.h.)
inline int expand_token(Context& cx, char* buf, int n);

/// Counts one replacement text about to be read; a long run of them with no
/// file character read in between is a definition that loops, which ends the run.
void count_expansion(Context& cx);

/// expand_token's work for a WORD just scanned into `buf`.
int expand_word(Context& cx, char* buf, int n);

/// Reads the rest of a define statement into `name` and `text`.
void getdef(Context& cx, char* name, int name_size, char* text, int text_size);

/// Copies the text of `name` into `text` (200 bytes) and returns 1, or 0.
int lookup_definition(Context& cx, const char* name, char* text);

}  // namespace ratfor
