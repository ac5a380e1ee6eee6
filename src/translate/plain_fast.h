// The statement copiers' fast path: runs of plain tokens copied straight from
// the input buffer into the output line, skipping the scanner, the
// definition lookup of the reading chain and the token reader.
//
// A defined name is replaced in place: a text that is a number is copied as
// it stands; any other text is read from a scratch copy followed by the
// bytes after the name, defined names inside it likewise, and whatever of it
// is left when the copy hands over is pushed back as the chain would have
// left it. When such a text is read whole, ends at the byte after the name
// and fits on a line that is not continued on the way, holds no string and
// no line end and ends in a letter, a digit, a blank or a right parenthesis,
// the characters it made are kept with its definition, and later uses copy
// them instead of reading the text again, for as long as no word of the
// texts read has been defined or given a new text since: where the
// parentheses it closes end nothing, it was made in a statement unless the
// use is in a condition (in a statement a token after a continuation token
// is read twice), and the byte after the name cannot run on from its last
// token (no '%' after a digit, no blank, tab, comment or line end after a
// blank). Where it does not fit on the line, the line is continued inside
// it, as the chain's tokens are continued character by character. A kept
// rendering also says whether the text's first token, the texts of the
// names it begins with put in front, reads again alike after a
// continuation token.
//
// It only runs while nothing is pushed back, and it hands over to the token
// reader, leaving the byte where it stopped unread, before any token that
// could read differently through the chain: the word define, function or
// include, a name whose text would overflow the push-back stack or, with line
// markers, holds a line end, a number that runs on into the control byte 2
// (which reads as a digit), a radix number whose digits run to the end of
// the buffer or end at a byte that text mode changes, a quoted string that
// holds an underscore or a NUL or does not close on its line and within the
// length of a token, a comment that does not end in the buffer or holds a
// byte that text mode changes, an underscore token, a control byte, the
// bytes that text mode changes (CR, 26, 255), the end of the buffer, and in
// a condition a semicolon or a brace. A line end or a comment ends a
// statement (consumed, its line counted) and is nothing in a condition; a
// semicolon ends a statement too, and a brace is left unread for the parse
// loop. After a token that continues a statement the token reader reads the
// next token past line ends, gives it back and reads it again; the fast path
// skips the line ends, and takes the continuation token back (and the line
// ends' count) and hands over when that token could read differently: a
// dotted operator, a word whose lower-case form is defined, a name whose
// text begins so, a radix number that reads again otherwise, a semicolon or
// a brace, or anything handed over. Where nothing open can be closed by
// the next statement and no line markers are written, a statement's end
// does not end the copy: its line is written and the next statement is
// begun in place when it begins with a plain word (no keyword, no defined
// name, not function or include); at any other start the copy hands back to
// the parse loop, with a keyword, a brace or a semicolon already read. Where
// open statements may be closed by the next statement, the copy ends with
// the statement, and the next statement's first token is read in the same
// way when it is a plain word too, so that the parse loop closes them
// without reading it again.
//
// The increment of a for is copied the same way into its stored text, with
// no line to write and nothing read twice: line ends and comments are left
// out, a semicolon or a brace is stored like any token, a defined name is
// handed over, and so is a token that would not fit in the text, for the
// token reader to read and report. Where a handler reads the first token of
// a clause and gives it back, the token is left unread instead when it
// would read the same again.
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
