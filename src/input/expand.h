// The inline body of expand_token: most tokens are not words and pass
// straight through from the scanner.
#pragma once

#include "input/macros.h"
#include "input/scanner.h"

namespace ratfor {

/// The next token after expansion; a WORD comes back in lower case.
inline int expand_token(Context& cx, char* buf, int n) {
  int kind = scan_token(cx, buf, n);
  return kind == WORD ? expand_word(cx, buf, n) : kind;
}

}  // namespace ratfor
