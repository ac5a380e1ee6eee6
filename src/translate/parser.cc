// Parse loop and statement stack.
#include "translate/parser.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "context.h"
#include "input/origin.h"
#include "input/token_reader.h"
#include "translate/fast/defined_names.h"
#include "translate/for_loop.h"
#include "translate/if_while.h"
#include "translate/jumps.h"
#include "translate/kinds.h"
#include "translate/plain.h"
#include "translate/repeat_do.h"
#include "translate/string_decl.h"
#include "translate/switch_case.h"

namespace ratfor {

namespace {

// A word's keyword is found by its text in a buffer of kTokenSize bytes
// (lexicon::keyword_kind_text), without a branch on the word, so that the
// parse loop's dispatch on the kind is the only one a statement takes.
static_assert(kTokenSize >= 8, "eight bytes of the buffer are read");

// classify_fast at a word that read_statement_start leaves to
// read_statement_word: kept out of line, so that classify_fast keeps no
// registers for a call. Define statements that end their lines are read
// one after the other here, each line end as the chain would read it, and
// the statement after them as classify_fast would take it after any line
// end, comments before it too; in a loop, which no run of them deepens.
[[gnu::noinline]] int classify_word_ahead(Context& cx, char* buf) {
  for (;;) {
    const DefinitionEntry* def = nullptr;
    int kind = read_statement_word(cx, buf, &def);
    if (kind == kDefinedAhead) {
      // A name whose text's rendering is kept begins the statement with it,
      // as a plain statement, its first word no keyword.
      if (fast::start_with_kept_text(cx, *def, buf)) return STMT_OTHER;
      kind = read_statement_name(cx, buf, *def);
    }
    if (kind == WORD) return lexicon::keyword_kind_text(buf);
    if (kind != kDefineRead) return 0;
    uint64_t word = 0;
    int next;
    while ((next = read_statement_start(cx, buf, word)) == kCommentAhead)
      if (!skip_statement_comment(cx)) return 0;
    if (next == kWordAhead) continue;
    if (next == WORD) return lexicon::keyword_kind(word);
    return next == DIGIT ? STMT_LABEL : next;  // a brace or a semicolon, or 0
  }
}

int classify_fast(Context& cx, char* buf);

// classify_fast at a comment that read_statement_start leaves to
// skip_statement_comment, out of line as classify_word_ahead is. That takes
// the comments that follow too, and only a comment it cannot take comes
// back here: this goes no deeper.
[[gnu::noinline]] int classify_comment_ahead(Context& cx, char* buf) {
  return skip_statement_comment(cx) ? classify_fast(cx, buf) : 0;
}

// classify_statement's fast path: the kind of a statement whose first token
// read_statement_start can take from the buffer, or 0 when the reading
// chain must read it (blanks, line ends and comments before it may be read).
int classify_fast(Context& cx, char* buf) {
  uint64_t word = 0;
  const int kind = read_statement_start(cx, buf, word);
  if (kind == WORD) return lexicon::keyword_kind(word);
  if (kind == kWordAhead) return classify_word_ahead(cx, buf);
  if (kind == kCommentAhead) return classify_comment_ahead(cx, buf);
  if (kind == DIGIT) return STMT_LABEL;
  static_assert(STMT_SEMICOLON == ';' && STMT_LEFT_BRACE == '{' && STMT_RIGHT_BRACE == '}');
  return kind;  // a brace or a semicolon, of its own kind, or 0
}

// classify_statement through the reading chain. After each line end read,
// the fast path may take the next statement (one more in a run of define
// statements, which the chain reads as line ends).
int classify_read(Context& cx, char* buf) {
  int kind;
  while ((kind = read_nonblank_token(cx, buf, kTokenSize)) == NEWLINE)
    if (int fast = classify_fast(cx, buf)) return fast;
  return statement_kind(kind, buf);
}

// Keeps the token of `kind` just classified into the parse loop's own
// buffer `buf` where it is, for the loop's next classification.
void keep_in_place(Context& cx, int kind, const char* buf) {
  ParserState& p = cx.parser;
  p.have_lookahead = true;
  p.lookahead_kind = kind;
  p.lookahead_at = buf;
}

}  // namespace

int statement_kind(int token_kind, const char* buf) {
  switch (token_kind) {
    case END_OF_FILE: case STMT_SEMICOLON: case STMT_LEFT_BRACE: case STMT_RIGHT_BRACE:
      return token_kind;
    case DIGIT:
      return STMT_LABEL;
    default:
      return lexicon::keyword_kind_text(buf);
  }
}

namespace {

// classify_statement when no token is kept aside: in the parse loop, where
// only close_statements keeps one, for end_repeat, which takes it.
[[gnu::always_inline]] inline int classify_now(Context& cx, char* buf) {
  if (int fast = classify_fast(cx, buf)) return fast;
  return classify_read(cx, buf);
}

// classify_statement, inline: the token kept aside, if any, or the next.
[[gnu::always_inline]] inline int classify_next(Context& cx, char* buf) {
  ParserState& p = cx.parser;
  if (p.have_lookahead) {
    p.have_lookahead = false;
    if (buf != p.lookahead_at) std::memcpy(buf, p.lookahead_at, kTokenSize);
    return p.lookahead_kind;
  }
  return classify_now(cx, buf);
}

}  // namespace

int classify_statement(Context& cx, char* buf) { return classify_next(cx, buf); }

void drop_lookahead(Context& cx) {
  if (cx.parser.have_lookahead) {
    cx.parser.have_lookahead = false;
    return;
  }
  char token[kTokenSize] = {};  // keyword_kind_text compares whole keywords with it
  classify_statement(cx, token);
}

namespace {

// Closes, from the top down, the open statements that the statement just
// finished completes, given the kind of the statement that follows, whose
// first token is in `buf` (kTokenSize bytes); an until that closes a repeat
// is consumed, and the first token after it read into `buf`. Returns the
// kind of the statement that follows the closed ones, and keeps nothing
// aside. Inline in the parse loop.
[[gnu::always_inline]] inline int close_statements(Context& cx, StatementStack& s, int next_kind, char* buf) {
  int c = s.stack_top;
  while (c > 0) {
    const int k = s.kind[c];
    if (k == STMT_IF) {  // the most common: tested on its own
      if (next_kind == STMT_ELSE) break;
      cx.out.out_continue(s.label[c]);
      --c;
      continue;
    }
    if (k == STMT_LEFT_BRACE) break;
    switch (k) {
      case STMT_ELSE:
        if (c > 1) --c;  // the entry beneath is taken to be its if
        cx.out.out_continue(s.label[c] + 1);
        break;
      case STMT_DO:
        end_do(cx, s.label[c]);
        break;
      case STMT_WHILE:
        end_while(cx, s.label[c]);
        break;
      case STMT_FOR:
        end_for(cx, s.label[c]);
        break;
      case STMT_SWITCH:  // closed only by its right brace
        s.stack_top = c;
        return next_kind;
      case STMT_REPEAT:
        if (next_kind == STMT_UNTIL) {
          // The until is consumed here, its token the one kept; what
          // follows it is classified next.
          keep_in_place(cx, next_kind, buf);
          end_repeat(cx, s.label[c], next_kind);
          next_kind = classify_next(cx, buf);
        } else {
          end_repeat(cx, s.label[c], next_kind);
        }
        break;
      default:  // a statement label: it belonged to the statement just closed
        break;
    }
    --c;
  }
  s.stack_top = c;
  return next_kind;
}

// Notes where the statement that begins now, and opens an entry, began: its
// line and its file's number, in the place of the entry it will push, before
// its handler reads on. Only the one-line form has the note that reads them.
inline void note_place(Context& cx, int top) {
  if (!cx.settings.gnu_diagnostics) return;
  const IncludeState& inc = cx.include;
  const int level = inc.current_level();
  cx.parser.opened_line[top + 1] = inc.line_number[level];
  cx.parser.opened_file[top + 1] = inc.opened_number[level];
}

// What a note calls the open statement of `kind`.
const char* opened_what(int kind) {
  switch (kind) {
    case STMT_IF: return "'if'";
    case STMT_ELSE: return "'else'";
    case STMT_WHILE: return "'while'";
    case STMT_FOR: return "'for'";
    case STMT_REPEAT: return "'repeat'";
    case STMT_DO: return "'do'";
    case STMT_LEFT_BRACE: return "'{'";
    case STMT_SWITCH: return "'switch'";
    case STMT_LABEL: return "the statement label";
    default: return "the statement";
  }
}

// The end of input with statements open: the report, and in the one-line
// form a note that points at the innermost of them, an entry of `kind` that
// opened on `line` of `file`. Given values, not the stack, which a call out
// of line would make the parse loop keep in memory.
[[gnu::noinline, gnu::cold]] void report_open_at_end(Context& cx, int kind, int64_t line, std::size_t file) {
  cx.reporter->syntax_error("unexpected EOF.");
  if (!cx.settings.gnu_diagnostics) return;
  const std::string& name = file == 0 ? cx.settings.source_name : cx.include.opened_includes[file - 1];
  cx.reporter->note(name, line, std::string(opened_what(kind)) + " opened here");
}

// The kind of the first statement inside a switch's braces but for empty
// ones, which are passed over, given the kind of the statement that follows
// the brace (its first token in `buf`); one that is no case or default is
// reported.
[[gnu::noinline]] int first_in_switch(Context& cx, int kind, char* buf) {
  while (kind == STMT_SEMICOLON) kind = classify_now(cx, buf);
  if (kind != STMT_CASE && kind != STMT_DEFAULT && kind != STMT_RIGHT_BRACE && kind != END_OF_FILE)
    cx.reporter->syntax_error("statement before first case.");
  return kind;
}

}  // namespace

void parse_statements(Context& cx) {
  StatementStack s;
  s.kind[0] = END_OF_FILE;
  char statement_token[kTokenSize] = {};  // keyword_kind_text compares whole keywords with it
  int& current_label = cx.parser.current_label;
  int kind = classify_now(cx, statement_token);
  // One dispatch on the kind a statement: each case does all its statement
  // needs, and one that completes a statement goes on to close what it may.
  while (kind != END_OF_FILE) {
    int next_kind = 0;  // the next statement's kind, once its first token is read
    take_statement_origin(cx, cx.out.output_column > 0);
    switch (kind) {
      case STMT_IF:
        note_place(cx, s.stack_top);
        begin_if(cx, current_label);
        goto open_entry;
      case STMT_DO:
        note_place(cx, s.stack_top);
        begin_do(cx, current_label);
        goto open_entry;
      case STMT_WHILE:
        note_place(cx, s.stack_top);
        begin_while(cx, current_label);
        goto open_entry;
      case STMT_FOR:
        note_place(cx, s.stack_top);
        begin_for(cx, current_label);
        goto open_entry;
      case STMT_REPEAT:
        note_place(cx, s.stack_top);
        begin_repeat(cx, current_label);
        goto open_entry;
      case STMT_LABEL:
        note_place(cx, s.stack_top);
        translate_label(cx, statement_token);
        goto open_entry;
      case STMT_ELSE:
        note_place(cx, s.stack_top);
        if (s.kind[s.stack_top] == STMT_IF)
          begin_else(cx, s.label[s.stack_top]);
        else
          cx.reporter->syntax_error("illegal else.");
        goto open_entry;
      case STMT_LEFT_BRACE:
        note_place(cx, s.stack_top);
        goto open_entry;
      case STMT_SWITCH:
        note_place(cx, s.stack_top);
        if (begin_switch(cx, statement_token, &next_kind)) goto open_entry;
        break;
      case STMT_CASE:
      case STMT_DEFAULT:
        // Keywords directly inside a switch's braces only; elsewhere words
        // like any other.
        if (s.kind[s.stack_top] != STMT_SWITCH) {
          kind = STMT_OTHER;
          goto other;
        }
        translate_case(cx, kind);
        break;
      case STMT_RIGHT_BRACE:
        if (s.kind[s.stack_top] == STMT_LEFT_BRACE) {
          --s.stack_top;
        } else if (s.kind[s.stack_top] == STMT_SWITCH) {
          end_switch(cx);
          --s.stack_top;
        } else {
          cx.reporter->syntax_error("illegal right brace.");
        }
        break;
      case STMT_OTHER:
      other:
        // With a brace or nothing open on top, no statement can be closed
        // by what follows: plain statements follow one another at once,
        // and the copier may go on through them itself.
        if (s.stack_top == 0 || s.kind[s.stack_top] == STMT_LEFT_BRACE) {
          int next = translate_plain_run(cx, statement_token);
          while (next == 0) {
            if ((next = classify_fast(cx, statement_token)) != STMT_OTHER) break;
            take_statement_origin(cx, cx.out.output_column > 0);
            next = translate_plain_run(cx, statement_token);
          }
          // Nothing to close either: the next statement's first token is
          // in statement_token already.
          kind = next ? next : classify_read(cx, statement_token);
          continue;
        }
        next_kind = translate_other_ahead(cx, statement_token);
        break;
      case STMT_BREAK:
      case STMT_NEXT:
        translate_break_next(cx, s, kind);
        break;
      case STMT_RETURN:
        translate_return(cx);
        break;
      case STMT_STRING:
        translate_string(cx);
        break;
      default:  // an empty statement, or an until that closes no repeat
        break;
    }
    // The statement is complete: what follows tells which open ones it completes.
    if (!next_kind) next_kind = classify_now(cx, statement_token);
    kind = close_statements(cx, s, next_kind, statement_token);
    continue;
  open_entry:
    if (s.stack_top >= StatementStack::kEntries - 1) cx.reporter->fatal_error("stack overflow in parser.");
    ++s.stack_top;
    s.kind[s.stack_top] = kind;
    s.label[s.stack_top] = current_label;
    kind = classify_now(cx, statement_token);
    if (s.kind[s.stack_top] == STMT_SWITCH) [[unlikely]]
      kind = first_in_switch(cx, kind, statement_token);
  }
  if (s.stack_top != 0)
    report_open_at_end(cx, s.kind[s.stack_top], cx.parser.opened_line[s.stack_top], cx.parser.opened_file[s.stack_top]);
}

}  // namespace ratfor
