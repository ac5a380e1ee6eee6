// Token kinds and character classes shared by the reading chain.
#pragma once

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
/// Replacement text of the built-in names "define" and "DEFINE".
constexpr char DEFINE_MARK = 19;

/// Buffer size for the tokens of statements.
constexpr int kTokenSize = 132;
/// Buffer size for names after function, include and string.
constexpr int kNameSize = 64;
/// Buffer size of a replacement text, its terminator included.
constexpr int kDefinitionSize = 200;

}  // namespace ratfor
