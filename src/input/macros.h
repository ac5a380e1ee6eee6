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

/// Counts one replacement text about to be read; a long run of them with no
/// file character read in between is a definition that loops, which ends the run.
void count_expansion(Context& cx);

/// expand_token's work for a WORD just scanned into `buf`.
int expand_word(Context& cx, char* buf, int n);

/// Reads the rest of a define statement into `name` and `text`.
void getdef(Context& cx, char* name, int name_size, char* text, int text_size);

}  // namespace ratfor
