// if, else and while.
#include "translate/if_while.h"

#include "context.h"
#include "translate/plain.h"

namespace ratfor {

namespace {

// put_if_not_goto, inline in the openers that the parse loop takes in.
[[gnu::always_inline]] inline void if_not_goto(Context& cx, int label) {
  cx.out.out_tab_literal("if(.not.");
  copy_condition(cx);
  cx.out.out_paren_goto(label);
}

}  // namespace

void put_if_not_goto(Context& cx, int label) { if_not_goto(cx, label); }

void begin_if(Context& cx, int& current_label) {
  cx.out.after_jump = 0;
  int L = cx.out.new_labels(2);
  current_label = L;
  if_not_goto(cx, L);
}

void begin_else(Context& cx, int label) {
  // With label 23000, a false test lands on 23000 and the then part jumps past the else to 23001.
  cx.out.out_goto_continue(label + 1, label);
}

void begin_while(Context& cx, int& current_label) {
  cx.out.out_continue(0);
  int L = cx.out.new_labels(2);
  cx.out.out_number(L);
  if_not_goto(cx, L + 1);
  current_label = L;
}

void end_while(Context& cx, int label) {
  cx.out.out_goto_continue(label, label + 1);
}

}  // namespace ratfor
