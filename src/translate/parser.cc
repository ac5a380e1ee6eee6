// Parse loop and statement stack.
#include "translate/parser.h"

#include <cstring>

#include "context.h"
#include "input/token_reader.h"
#include "translate/for_loop.h"
#include "translate/if_while.h"
#include "translate/jumps.h"
#include "translate/kinds.h"
#include "translate/origin.h"
#include "translate/plain.h"
#include "translate/repeat_do.h"
#include "translate/string_decl.h"

namespace ratfor {

namespace {

// Whether the word `t`, in a buffer of kTokenSize bytes, is the keyword
// `k`: compared with its terminator, in one go.
template <std::size_t N>
bool is_keyword(const char* t, const char (&k)[N]) {
  static_assert(N <= kTokenSize, "the compare stays within the buffer");
  return std::memcmp(t, k, N) == 0;
}

// The keyword of a word in a buffer of kTokenSize bytes, by its whole text;
// STMT_OTHER when it is none.
int keyword_kind(const char* t) {
  switch (t[0]) {
    case 'b': return is_keyword(t, "break") ? STMT_BREAK : STMT_OTHER;
    case 'd': return is_keyword(t, "do") ? STMT_DO : STMT_OTHER;
    case 'e': return is_keyword(t, "else") ? STMT_ELSE : STMT_OTHER;
    case 'f': return is_keyword(t, "for") ? STMT_FOR : STMT_OTHER;
    case 'i': return is_keyword(t, "if") ? STMT_IF : STMT_OTHER;
    case 'n': return is_keyword(t, "next") ? STMT_NEXT : STMT_OTHER;
    case 'r':
      if (is_keyword(t, "repeat")) return STMT_REPEAT;
      return is_keyword(t, "return") ? STMT_RETURN : STMT_OTHER;
    case 's': return is_keyword(t, "string") ? STMT_STRING : STMT_OTHER;
    case 'u': return is_keyword(t, "until") ? STMT_UNTIL : STMT_OTHER;
    case 'w': return is_keyword(t, "while") ? STMT_WHILE : STMT_OTHER;
    default: return STMT_OTHER;
  }
}

bool opens_entry(int kind) {
  switch (kind) {
    case STMT_IF: case STMT_ELSE: case STMT_WHILE: case STMT_FOR:
    case STMT_REPEAT: case STMT_DO: case STMT_LABEL: case STMT_LEFT_BRACE:
      return true;
    default:
      return false;
  }
}

// classify_statement's fast path: the kind of a statement whose first token
// read_statement_start can take from the buffer, or 0 when the reading
// chain must read it (blanks, line ends and comments before it may be read).
int classify_fast(Context& cx, char* buf) {
  switch (read_statement_start(cx, buf)) {
    case WORD: return keyword_kind(buf);
    case ';': return STMT_SEMICOLON;
    case '{': return STMT_LEFT_BRACE;
    case '}': return STMT_RIGHT_BRACE;
    default: return 0;
  }
}

// classify_statement through the reading chain.
int classify_read(Context& cx, char* buf) {
  int kind;
  do {
    kind = read_nonblank_token(cx, buf, kTokenSize);
  } while (kind == NEWLINE);
  switch (kind) {
    case END_OF_FILE: case STMT_SEMICOLON: case STMT_LEFT_BRACE: case STMT_RIGHT_BRACE:
      return kind;
    case DIGIT:
      return STMT_LABEL;
    default:
      return keyword_kind(buf);
  }
}

// Reads the next statement's first token, keeps it for the next
// classification, and returns its kind.
int look_ahead(Context& cx, char* buf) {
  int kind = classify_statement(cx, buf);
  keep_lookahead(cx, kind, buf);
  return kind;
}

}  // namespace

void keep_lookahead(Context& cx, int kind, const char* text) {
  ParserState& p = cx.parser;
  p.have_lookahead = true;
  p.lookahead_kind = kind;
  std::memcpy(p.lookahead_text, text, kTokenSize);  // the bytes after its end too, in one copy
}

int classify_statement(Context& cx, char* buf) {
  ParserState& p = cx.parser;
  if (p.have_lookahead) {
    p.have_lookahead = false;
    std::memcpy(buf, p.lookahead_text, kTokenSize);
    return p.lookahead_kind;
  }
  if (int fast = classify_fast(cx, buf)) return fast;
  return classify_read(cx, buf);
}

void close_statements(Context& cx, StatementStack& s, int next_kind) {
  int c = s.stack_top;
  while (c > 0) {
    if (s.kind[c] == STMT_LEFT_BRACE) break;
    if (s.kind[c] == STMT_IF && next_kind == STMT_ELSE) break;
    switch (s.kind[c]) {
      case STMT_IF:
        cx.out.out_continue(s.label[c]);
        break;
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
      case STMT_REPEAT:
        end_repeat(cx, s.label[c], next_kind);
        // An until consumed here is not what follows: classify what does.
        if (next_kind == STMT_UNTIL) {
          char token[kTokenSize] = {};  // keyword_kind compares whole keywords with it
          next_kind = look_ahead(cx, token);
        }
        break;
      default:  // a statement label: it belonged to the statement just closed
        break;
    }
    --c;
  }
  s.stack_top = c;
}

void parse_statements(Context& cx) {
  StatementStack s;
  s.kind[0] = END_OF_FILE;
  char statement_token[kTokenSize] = {};  // keyword_kind compares whole keywords with it
  int& current_label = cx.parser.current_label;
  int kind = classify_statement(cx, statement_token);
  while (kind != END_OF_FILE) {
    take_statement_origin(cx);
    switch (kind) {
      case STMT_IF: begin_if(cx, current_label); break;
      case STMT_DO: begin_do(cx, current_label); break;
      case STMT_WHILE: begin_while(cx, current_label); break;
      case STMT_FOR: begin_for(cx, current_label); break;
      case STMT_REPEAT: begin_repeat(cx, current_label); break;
      case STMT_LABEL: translate_label(cx, statement_token); break;
      case STMT_ELSE:
        if (s.kind[s.stack_top] == STMT_IF)
          begin_else(cx, s.label[s.stack_top]);
        else
          cx.diag.syntax_error("illegal else.");
        break;
      default: break;
    }
    if (opens_entry(kind)) {
      if (s.stack_top >= StatementStack::kEntries - 1) cx.diag.fatal_error("stack overflow in parser.");
      ++s.stack_top;
      s.kind[s.stack_top] = kind;
      s.label[s.stack_top] = current_label;
    } else {
      int next_kind = 0;  // the next statement's kind, once its first token is read
      switch (kind) {
        case STMT_RIGHT_BRACE:
          if (s.kind[s.stack_top] == STMT_LEFT_BRACE)
            --s.stack_top;
          else
            cx.diag.syntax_error("illegal right brace.");
          break;
        case STMT_OTHER:
          // With a brace or nothing open on top, no statement can be closed
          // by what follows: plain statements follow one another at once,
          // and the copier may go on through them itself.
          if (s.stack_top == 0 || s.kind[s.stack_top] == STMT_LEFT_BRACE) {
            int next = translate_plain_run(cx, statement_token);
            while (next == 0) {
              if ((next = classify_fast(cx, statement_token)) != STMT_OTHER) break;
              take_statement_origin(cx);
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
        case STMT_NEXT: translate_break_next(cx, s, kind); break;
        case STMT_RETURN: translate_return(cx); break;
        case STMT_STRING: translate_string(cx); break;
        default: break;  // an empty statement, or an until that closes no repeat
      }
      if (!next_kind) next_kind = classify_statement(cx, statement_token);
      int top = s.kind[s.stack_top];
      if (s.stack_top == 0 || top == STMT_LEFT_BRACE || (top == STMT_IF && next_kind == STMT_ELSE)) {
        kind = next_kind;  // nothing to close: no need to keep the token aside
        continue;
      }
      keep_lookahead(cx, next_kind, statement_token);
      close_statements(cx, s, next_kind);
    }
    kind = classify_statement(cx, statement_token);
  }
  if (s.stack_top != 0) cx.diag.syntax_error("unexpected EOF.");
}

}  // namespace ratfor
