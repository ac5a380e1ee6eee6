// break, next and return. The token after the word is read through the
// reading chain, but for the common one: blanks and a line end, taken
// straight from the input buffer while nothing is pushed back.
#include "translate/jumps.h"

#include <cstdint>

#include "context.h"
#include "input/text.h"
#include "input/token_reader.h"
#include "translate/kinds.h"
#include "translate/parser.h"
#include "translate/plain.h"

namespace ratfor {

namespace {

// read_nonblank_token of the token after a jump's word, with a line end
// after blanks taken from the buffer and counted as the scanner counts it.
// Out of line: break, next and return share one copy of the reader's call.
[[gnu::noinline]] int read_after_jump(Context& cx, char* token) {
  if (InputStream* in = straight_stream(cx)) {
    in->skip_while(kBlankChars.table);
    const unsigned char* p = in->pos();
    if (p < in->limit() && *p == '\n') {
      in->skip_to(p + 1);
      ++cx.include.line_number[cx.include.include_level];
      token[0] = '\n';
      token[1] = 0;
      return NEWLINE;
    }
  }
  return read_nonblank_token_fast(cx, token, kTokenSize);
}

}  // namespace

void translate_break_next(Context& cx, const StatementStack& s, int kind) {
  char token[kTokenSize];
  int token_kind = read_after_jump(cx, token);
  int16_t levels = 0;
  if (token_kind != NEWLINE && is_all_digits(token)) {
    int index = 0;
    levels = static_cast<int16_t>(parse_decimal(token, &index) - 1);
  } else if (token_kind != ';' && token_kind != NEWLINE) {
    cx.chars.push_back_string(token);
  }
  // The loops' kinds as bits; entry 0, the bottom marker, is none.
  constexpr uint64_t kLoops = uint64_t{1} << STMT_WHILE | uint64_t{1} << STMT_DO | uint64_t{1} << STMT_FOR |
                              uint64_t{1} << STMT_REPEAT;
  for (int i = s.stack_top; i > 0; --i) {
    const unsigned k = static_cast<unsigned>(s.kind[i]);
    if (k >= 64 || !(kLoops >> k & 1)) continue;
    if (levels > 0) {
      --levels;
      continue;
    }
    cx.out.out_goto(kind == STMT_BREAK ? s.label[i] + 1 : s.label[i]);
    cx.out.after_jump = 1;
    return;
  }
  cx.reporter->syntax_error(kind == STMT_BREAK ? "illegal break." : "illegal next.");
}

void translate_return(Context& cx) {
  Output& out = cx.out;
  char token[kTokenSize];
  int kind = read_after_jump(cx, token);
  if (kind == '}') {
    cx.chars.push_back_string(token);
  } else if (kind != NEWLINE && kind != ';') {
    cx.chars.push_back_string(token);
    out.out_tab();
    out.out_string(cx.include.function_name);
    out.out_char('=');
    copy_statement_rest(cx);
    out.out_line_end();
  }
  out.out_tab();
  out.out_literal("return");
  out.out_line_end();
  out.after_jump = 1;
}

}  // namespace ratfor
