// string declarations: an integer array and a data statement of character
// codes, ended by the user's EOS value, which the next statement completes.
#pragma once

namespace ratfor {

struct Context;

/// Reads the rest of a string statement and writes its two lines, leaving
/// the data line pending for the value of EOS.
void translate_string(Context& cx);

}  // namespace ratfor
