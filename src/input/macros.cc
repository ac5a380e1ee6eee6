// Macro definitions: a defined word is replaced by pushing its text back, so
// that the text is scanned as if it stood in the source; define statements
// are read here and never reach the parser.
#include "input/macros.h"

#include "input/lexicon.h"
#include "input/origin.h"
#include "input/text.h"

namespace ratfor {

void count_expansion(Reading& cx) {
  if (!count_expansions(cx, 1)) cx.reporter->fatal_error("definition loops.");
}

int expand_word(Reading& cx, char* buf, int n) {
  char text[kDefinitionSize];
  int kind = WORD;
  while (kind == WORD) {
    const DefinitionEntry* e = cx.defs.find_entry(buf);
    if (!e) break;
    if (e->text[0] == DEFINE_MARK) {
      getdef(cx, buf, n, text, kDefinitionSize);
      cx.defs.install_definition(buf, text);
    } else {
      count_expansion(cx);
      cx.chars.push_back_string(e->text);
      if (cx.origins.markers) note_replacement_lines(cx, e->text);
    }
    kind = scan_token(cx, buf, n);
  }
  if (kind == WORD && (cx.chars.word_has_upper || !cx.chars.fast)) to_lower_case(buf);
  return kind;
}

void getdef(Reading& cx, char* name, int name_size, char* text, int text_size) {
  CharSource& src = cx.chars;
  char lookahead[kTokenSize];
  src.skip_blanks();
  bool parenthesised = scan_token(cx, lookahead, kTokenSize) == '(';
  if (!parenthesised) src.push_back_string(lookahead);
  src.skip_blanks();
  if (scan_token(cx, name, name_size) != WORD) cx.reporter->fatal_error("non-alphanumeric name.");
  src.skip_blanks();
  int kind = scan_token(cx, lookahead, kTokenSize);
  int stored = 0;
  if (!parenthesised) {
    // The text starts with the token after the name as the scanner gave it,
    // then runs on raw to a '#', a line end or the end of input.
    src.push_back_string(lookahead);
    int c;
    do {
      if (stored >= text_size) cx.reporter->fatal_error("definition too long.");
      c = src.get_char(&text[stored++]);
    } while (c != lexicon::kCommentByte && c != '\n' && c != END_OF_FILE);
    if (c == lexicon::kCommentByte || (c == '\n' && stored > 1)) src.push_back_char(c);
  } else {
    if (kind != ',') cx.reporter->fatal_error("missing comma in define.");
    int depth = 0;
    for (;;) {
      if (stored >= text_size) cx.reporter->fatal_error("definition too long.");
      int c = src.get_char(&text[stored++]);
      if (c == END_OF_FILE) cx.reporter->fatal_error("missing right paren.");
      // A line end inside the text is read here, not counted.
      if (c == '\n' && cx.include.include_level >= 0) ++cx.include.uncounted_lines[cx.include.include_level];
      if (c == '(') ++depth;
      if (c == ')' && --depth < 0) break;
    }
  }
  text[stored - 1] = 0;
}

}  // namespace ratfor
