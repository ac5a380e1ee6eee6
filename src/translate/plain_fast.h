// The statement copiers' fast path: runs of plain tokens copied straight from
// the input buffer into the output line, skipping the scanner, the
// definition lookup of the reading chain and the token reader.
//
// It only runs while nothing is pushed back, and it hands over to the token
// reader, leaving the byte where it stopped unread, before any token that
// could read differently through the chain: a word that may be defined (as
// written, or in lower case after a continuation token) or is function or
// include, a number followed by '%', a quoted string that holds an underscore
// or a NUL or does not close on its line and within the length of a token, a
// line end, '#', ';', a brace, an underscore token, a control byte, the bytes
// that text mode changes (CR, 26, 255) and the end of the buffer; in a
// statement also an operator or a blank that ends the line after a token that
// continues it, since the token reader gives such a token back and reads it
// again.
#pragma once

namespace ratfor {

struct Context;

/// Where copy_plain_tokens stopped.
enum class PlainStop {
  kHandOver,  ///< at a token for the token reader
  kClosed,    ///< after the right parenthesis that ends the copy
  kLineEnd,   ///< after the line end that ends a statement, counted
};

/// Copies plain tokens of a statement's rest (`condition` false) or of a
/// condition (`condition` true) to the output line, counting parentheses in
/// `depth`, for as long as they read as they stand. A right parenthesis ends
/// the copy in a statement when it makes `depth` negative, in a condition
/// when it brings it to 0; a line end ends a statement and is nothing in a
/// condition.
PlainStop copy_plain_tokens(Context& cx, int* depth, bool condition);

}  // namespace ratfor
