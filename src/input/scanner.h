// Token scanner: raw tokens from characters. Blank runs shrink to one blank,
// comments vanish but for their line end, radix numbers become decimal and
// the relational and logical operators take their dotted Fortran form.
#pragma once

namespace ratfor {

struct Context;

/// Reads one raw token into `buf` of size `n` (words and numbers hold at most
/// n - 2 characters, strings n - 1) and returns its kind; counts line ends.
int scan_token(Context& cx, char* buf, int n);

/// Completes the operator whose first character is at buf[0]; returns the
/// index of its last character (0 for a lone =).
int scan_relational(Context& cx, char* buf);

}  // namespace ratfor
