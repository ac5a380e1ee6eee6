// for: head at the open, increment kept for the foot. The clause is read
// through the reading chain, token by token, as the reference; in front of
// each token so read, the statement copiers' fast path takes whatever run of
// plain tokens it can straight from the input buffer.
#include "translate/for_loop.h"

#include <cstring>

#include "context.h"
#include "input/text.h"
#include "input/token_reader.h"
#include "translate/plain.h"
#include "translate/fast/fast_path.h"

namespace ratfor {

namespace {

// Makes room for a new, empty increment text after the stored ones; a full
// area ends the run.
int open_increment(Context& cx) {
  ForState& f = cx.fors;
  const int offset = f.for_depth == 0 ? 0 : f.text_start[f.for_depth] + f.text_length[f.for_depth] + 1;
  if (offset >= ForState::kAreaSize) cx.reporter->fatal_error("for clause too long.");
  ++f.for_depth;
  f.text_start[f.for_depth] = offset;
  f.text_length[f.for_depth] = 0;
  f.for_increments[offset] = 0;
  return offset;
}

// Reads the increment up to the right parenthesis that closes the clause and
// appends it to the text at `offset`.
void read_increment(Context& cx, int offset) {
  ForState& f = cx.fors;
  char token[kTokenSize];
  // Blanks before it are dropped: its first token is read and given back.
  if (!next_token_reads_again(cx)) push_back_token(cx, read_nonblank_token(cx, token, kTokenSize), token);
  int end = offset;
  int depth = 0;
  for (;;) {
    if (copy_plain_increment(cx, &depth, f.for_increments, &end, ForState::kAreaSize) == PlainStop::kClosed) break;
    int kind = read_token(cx, token, kTokenSize);
    if (kind == '(') ++depth;
    if (kind == ')' && --depth < 0) break;
    if (kind == END_OF_FILE) {
      cx.chars.push_back_string(token);
      break;
    }
    if (kind == NEWLINE || kind == '_') continue;
    int length = static_cast<int>(std::strlen(token));
    if (end + length >= ForState::kAreaSize) cx.reporter->fatal_error("for clause too long.");
    copy_string_at(token, 0, f.for_increments, end);
    end += length;
  }
  f.text_length[f.for_depth] = end - offset;
}

}  // namespace

void begin_for(Context& cx, int& current_label) {
  Output& out = cx.out;
  char token[kTokenSize];
  int L = out.new_labels(3);
  out.out_continue(0);
  bool complete = false;
  if (read_nonblank_token_fast(cx, token, kTokenSize) != '(') {
    cx.reporter->syntax_error("missing left paren.");
  } else {
    // The first token of a clause is read and given back, or left unread
    // where that reads the same.
    bool unread = next_token_reads_again(cx);
    int kind = unread ? 0 : read_nonblank_token_fast(cx, token, kTokenSize);
    if (unread || kind != ';') {
      if (!unread) push_back_token(cx, kind, token);
      out.out_tab();
      copy_statement_rest(cx);
      out.out_line_end();
    }
    unread = next_token_reads_again(cx);
    kind = unread ? 0 : read_nonblank_token_fast(cx, token, kTokenSize);
    if (!unread && kind == ';') {
      out.out_continue(L);
      complete = true;
    } else {
      if (!unread) push_back_token(cx, kind, token);
      out.out_number(L);
      out.out_tab();
      out.out_literal("if(.not.(");
      int depth = 0;
      complete = true;
      while (depth >= 0) {
        // The copier counts from 1 and stops where the count comes to 0.
        int copied_depth = depth + 1;
        PlainStop stop = copy_plain_tokens(cx, &copied_depth, true);
        depth = copied_depth - 1;
        if (stop == PlainStop::kClosed) break;
        if (take_semicolon(cx)) break;
        int test_kind = read_token(cx, token, kTokenSize);
        if (test_kind == ';') break;
        if (test_kind == '(') ++depth;
        if (test_kind == ')') --depth;
        if (test_kind == END_OF_FILE) {
          cx.chars.push_back_string(token);
          complete = false;
          break;
        }
        if (test_kind != NEWLINE && test_kind != '_') out.out_string(token);
      }
      if (complete) {
        out.out_char(')');
        out.out_paren_goto(L + 2);
        if (depth < 0) cx.reporter->syntax_error("invalid for clause.");
      }
    }
  }
  // An abandoned for still gets an empty increment, so that its close by
  // end_for matches what is stored.
  int offset = open_increment(cx);
  if (complete) read_increment(cx, offset);
  current_label = L + 1;
}

void end_for(Context& cx, int label) {
  Output& out = cx.out;
  ForState& f = cx.fors;
  out.after_jump = 0;
  if (f.for_depth > 0 && f.text_length[f.for_depth] > 0) {
    out.out_label_text_line(label, f.for_increments + f.text_start[f.for_depth], f.text_length[f.for_depth]);
  } else {
    out.out_number(label);
  }
  out.out_goto_continue(label - 1, label + 1);
  if (f.for_depth > 0) --f.for_depth;
}

}  // namespace ratfor
