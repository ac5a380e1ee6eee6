// repeat, until and do.
#include "translate/repeat_do.h"

#include "context.h"
#include "input/origin.h"
#include "translate/if_while.h"
#include "translate/kinds.h"
#include "translate/parser.h"
#include "translate/plain.h"

namespace ratfor {

void begin_repeat(Context& cx, int& current_label) {
  cx.out.out_continue(0);
  // Takes three consecutive labels. If L is 100, 100 is the top, 101 the foot and 102 the exit;
  // only 101 is stored, and end_repeat derives the others from it.
  int L = cx.out.new_labels(3);
  cx.out.out_continue(L);
  current_label = L + 1;
}

void end_repeat(Context& cx, int label, int next_kind) {
  cx.out.after_jump = 0;
  cx.out.out_number(label);
  if (next_kind == STMT_UNTIL) {
    drop_lookahead(cx);  // the word until
    take_origin(cx);     // the test is the until's own line
    // Jumps back to the top while the condition is false; a true one falls through to the exit.
    put_if_not_goto(cx, label - 1);
  } else {
    cx.out.out_goto(label - 1);
  }
  cx.out.out_continue(label + 1);
}

void begin_do(Context& cx, int& current_label) {
  cx.out.after_jump = 0;
  cx.out.out_tab();
  cx.out.out_literal("do");
  int L = cx.out.new_labels(2);
  current_label = L;
  cx.out.out_number(L);
  copy_statement_rest(cx);
  cx.out.out_line_end();
}

void end_do(Context& cx, int label) {
  // The first label must be the number begin_do wrote after "do"; the second lies just past the
  // loop.
  cx.out.out_continue_continue(label, label + 1);
}

}  // namespace ratfor
