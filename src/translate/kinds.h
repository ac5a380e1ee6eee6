// Statement kinds: what the first token of a statement makes of it.
#pragma once

namespace ratfor {

constexpr int STMT_BREAK = 4;
constexpr int STMT_LABEL = 5;
constexpr int STMT_DO = 6;
constexpr int STMT_ELSE = 7;
constexpr int STMT_FOR = 8;
constexpr int STMT_IF = 9;
constexpr int STMT_NEXT = 10;
constexpr int STMT_OTHER = 11;
constexpr int STMT_REPEAT = 12;
constexpr int STMT_UNTIL = 13;
constexpr int STMT_WHILE = 14;
constexpr int STMT_RETURN = 15;
constexpr int STMT_STRING = 18;
constexpr int STMT_SWITCH = 19;
/// case and default: keywords only where a statement begins directly inside
/// a switch's braces, ordinary words (STMT_OTHER) elsewhere.
constexpr int STMT_CASE = 20;
constexpr int STMT_DEFAULT = 21;
/// The semicolon, the braces and the end of input stand for themselves.
constexpr int STMT_SEMICOLON = ';';
constexpr int STMT_LEFT_BRACE = '{';
constexpr int STMT_RIGHT_BRACE = '}';

}  // namespace ratfor
