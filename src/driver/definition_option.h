// -D NAME=TEXT: the replacement text that a define statement `define NAME
// TEXT` would give NAME, made by the define statement's own reader over the
// line held in memory, so that the option and the statement cannot differ.
#pragma once

#include <string>

namespace ratfor {

/// Reads `define NAME TEXT` as the source's first line would be read and
/// leaves the text that NAME gets in `stored`. Returns what is wrong, or an
/// empty string: NAME is not one word, TEXT holds a line end, or the define
/// statement reports a fault (a text of 200 characters or more).
std::string definition_of(const std::string& name, const std::string& text, std::string* stored);

}  // namespace ratfor
