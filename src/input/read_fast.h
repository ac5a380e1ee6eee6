// The token reader's inline fast path, for the statement copiers: a token
// that is neither a word beginning with f or i nor the end of a file passes
// straight through.
#pragma once

#include "context.h"
#include "input/expand.h"
#include "input/token_reader.h"

namespace ratfor {

/// read_token, with its common case inline.
inline int read_token_fast(Context& cx, char* buf, int n) {
  if (cx.include.include_level < 0) return read_token(cx, buf, n);
  int kind = expand_token(cx, buf, n);
  if (kind != END_OF_FILE && (kind != WORD || (buf[0] != 'f' && buf[0] != 'i'))) return kind;
  return read_token_after(cx, buf, n, kind);
}

}  // namespace ratfor
