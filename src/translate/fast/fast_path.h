// The statement copiers' fast path: runs of plain tokens copied straight
// from the input buffer into the output line (or a for's stored increment),
// skipping the scanner, the definition lookup of the reading chain and the
// token reader, for as long as each token reads as it stands; at any other
// token it hands over to the token reader, the byte where it stopped left
// unread. README.md in this folder has the words it uses and the list of
// the places where it hands over, each with its case under tests/cases.
#pragma once

namespace ratfor {

struct Context;

/// Where a run of plain statements goes on: the next statement's first
/// token, in a buffer of kTokenSize bytes, and its kind.
struct RunOn {
  char* token;   ///< the buffer the token is read into
  int kind = 0;  ///< its kind, 0 while it is unread
  /// The copy ends after one statement: the next one's first token is read
  /// as the parse loop reads it, a plain word too (kind STMT_OTHER), and
  /// no statement after it is copied.
  bool one_statement = false;
};

/// Where copy_plain_tokens stopped.
enum class PlainStop {
  kHandOver,  ///< at a token for the token reader
  kClosed,    ///< after the right parenthesis that ends the copy
  kLineEnd,   ///< after the line end (counted) or semicolon that ends a statement
  kBrace,     ///< before a brace that ends a statement, left unread as if pushed back
  kRunEnded,  ///< after the line ends, written, of whole statements, before the next one's first token
};

/// Copies plain tokens of a statement's rest (`condition` false) or of a
/// condition (`condition` true) to the output line, counting parentheses in
/// `depth`, for as long as they read as they stand. A right parenthesis ends
/// the copy in a statement when it makes `depth` negative, in a condition
/// when it brings it to 0; a line end ends a statement and is nothing in a
/// condition. With `run` (a statement's rest, no line markers), a line end
/// or semicolon that ends the statement with `depth` 0 is written out and
/// the copy goes on through the plain statements that follow, each begun as
/// the parse loop begins it, up to the first that begins with anything but a
/// word that is no keyword, no defined name and no word the token reader
/// acts on; the result is then kRunEnded, and that statement's first token,
/// when it is a keyword, a brace or a semicolon, is read into run->token and
/// its kind put in run->kind, which is 0 when it is left unread. With
/// run->one_statement the copy ends at the first statement's end, the next
/// statement's first token read in the same way when it is a plain word too.
PlainStop copy_plain_tokens(Context& cx, int* depth, bool condition, RunOn* run = nullptr);

/// copy_plain_tokens where something is pushed back: what is pushed back
/// is read in place with the buffer after it, for as long as its tokens
/// read as they stand, and the copy goes on in the buffer when the stack is
/// emptied. What is left stays on the stack as the token reader would
/// leave it. Nothing is copied when the fast paths are off, the input has
/// ended or line markers are written.
PlainStop copy_pushed_tokens(Context& cx, int* depth, bool condition, RunOn* run = nullptr);

/// The start of a condition, while nothing is pushed back: the blanks
/// before it are skipped, and when its left parenthesis follows, that is
/// taken and written, `*depth` set to 1 and the plain tokens after it
/// copied as copy_plain_tokens copies a condition's. Unless the result is
/// kClosed, `*depth` stays 0 when no parenthesis is taken, for the token
/// reader to read what follows.
PlainStop copy_condition_start(Context& cx, int* depth);

/// Copies plain tokens of a for's increment, as the token reader delivers
/// them, into `text` from `*end` on, counting parentheses in `depth`, for as
/// long as they read as they stand and fit below `size` with a terminator:
/// line ends (counted) and comments are left out, and the right parenthesis
/// that makes `depth` negative ends the copy, consumed and not stored
/// (kClosed). The text stays terminated; *end is where it ends.
PlainStop copy_plain_increment(Context& cx, int* depth, char* text, int* end, int size);

/// While nothing is pushed back: takes the next byte when it is a
/// semicolon, which the token reader would read as a token of its own;
/// false, with nothing read, otherwise.
bool take_semicolon(Context& cx);

/// While nothing is pushed back: skips the blanks before the next token and
/// says whether that token, were it read and given back, would read again
/// as it was read the first time, and is no semicolon. A reader that would
/// read it and give it back may then leave it unread.
bool next_token_reads_again(Context& cx);

}  // namespace ratfor
