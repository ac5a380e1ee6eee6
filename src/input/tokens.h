// Token kinds and character classes shared by the reading chain.
#pragma once

#include "translator_limits.h"

namespace ratfor {

/// The end of input, as a character and as a token kind.
constexpr int END_OF_FILE = -1;
/// Character class of the letters a-z and A-Z.
constexpr int LETTER = 1;
/// Character class of 0-9, and the kind of a number token.
constexpr int DIGIT = 2;
/// Kind of a word token.
constexpr int WORD = 3;
/// Kind of a line end token.
constexpr int NEWLINE = 10;
/// Kind of a run of blanks and tabs.
constexpr int BLANK = 32;
/// The Ctrl-Z byte: a source file read as text ends at it, whatever follows.
constexpr unsigned char kCtrlZ = 26;
/// The byte that stores END_OF_FILE; a source file ends where it stands.
constexpr unsigned char kEndByte = 255;
/// Replacement text of the built-in names "define" and "DEFINE".
constexpr char DEFINE_MARK = 19;

/// Buffer size for the tokens of statements.
constexpr int kTokenSize = limits::kTokenSize;
/// Buffer size for names after function, include and string.
constexpr int kNameSize = limits::kNameSize;
/// Buffer size of a replacement text, its terminator included.
constexpr int kDefinitionSize = limits::kDefinitionSize;

}  // namespace ratfor
