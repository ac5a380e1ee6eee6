// switch, case and default.
//
// switch (expression) { case 1: ... case 2, 3: ... default: ... } becomes
//       select case (expression)
//       case (1)
//       case (2, 3)
//       case default
//       end select
// The braces of a switch make a group of their own on the statement stack,
// in which case and default begin the blocks; break and next pass over it to
// the loop around it. Whether the word switch begins one is known only at
// the left brace after the expression, so the expression is read, as an
// ordinary statement reads it, into a text kept aside, and written as an
// ordinary statement when no brace follows.
#include "translate/switch_case.h"

#include <cstring>
#include <string>

#include "context.h"
#include "input/token_reader.h"
#include "translate/kinds.h"
#include "translate/parser.h"
#include "translate/plain.h"

namespace ratfor {

namespace {

// Whether a token of `kind` ends a statement where it stands.
bool ends_statement(int kind) {
  return kind == ';' || kind == NEWLINE || kind == '{' || kind == '}' || kind == END_OF_FILE;
}

// The decimal text of a case value, given its sign ('-', or 0) and the text
// of its number: no '+' and no leading zeros, so that equal values have
// equal texts. A number that wrapped to a negative value has a '-' of its own.
std::string value_text(int sign, const char* digits) {
  bool negative = sign == '-';
  if (*digits == '-') {
    negative = !negative;
    ++digits;
  }
  while (digits[0] == '0' && digits[1]) ++digits;
  std::string text = negative && std::strcmp(digits, "0") != 0 ? "-" : "";
  return text + digits;
}

// The colon after a case's values or after default: anything else is given
// back, to end the case line or begin the statement that follows.
void expect_colon(Context& cx, int kind, const char* token) {
  if (kind == ':') return;
  push_back_token(cx, kind, token);
  cx.reporter->syntax_error("missing colon in case.");
}

}  // namespace

bool begin_switch(Context& cx, char* first, int* next_kind) {
  Output& out = cx.out;
  char token[kTokenSize];
  std::string text;  // what follows the word, as an ordinary statement writes it
  std::size_t expression_at = std::string::npos;
  int depth = 0;
  bool balanced = false;  // the expression's parentheses are read
  int kind = read_token_fast(cx, token, kTokenSize);
  // The expression: blanks, then the parenthesised text up to the
  // parenthesis that balances its first.
  for (;;) {
    if (ends_statement(kind)) break;
    if (expression_at == std::string::npos) {
      if (kind != BLANK && kind != '(') break;
      if (kind == '(') expression_at = text.size();
    }
    copy_statement_token(cx, text, kind, token, depth);
    if (expression_at != std::string::npos && depth == 0) {
      balanced = true;
      break;
    }
    kind = read_token_fast(cx, token, kTokenSize);
  }
  bool line_ended = false;
  if (balanced) {
    const std::size_t expression_end = text.size();
    // Blanks, comments and line ends, then the left brace or not.
    while ((kind = read_token_fast(cx, token, kTokenSize)) == BLANK || kind == NEWLINE) {
      if (kind == NEWLINE) line_ended = true;
      if (kind == BLANK && !line_ended) text += ' ';
    }
    if (kind == '{') {
      text.resize(expression_end);
      out.out_continue(0);  // a label before the switch: a line of its own
      out.out_tab_literal("select case ");
      out.out_string(text.c_str() + expression_at);
      out.out_line_end();
      cx.switches.open.emplace_back();
      return true;
    }
  }
  // An ordinary statement, as translate_other writes it.
  out.after_jump = 0;
  out.out_tab();
  out.out_string(first);
  out.out_string(text.c_str());
  if (line_ended) {
    // It ended at its line end; the token read is the next statement's first.
    out.out_line_end();
    std::memcpy(first, token, kTokenSize);
    *next_kind = statement_kind(kind, first);
    return false;
  }
  copy_statement_rest_from(cx, depth, kind, token);
  out.out_line_end();
  *next_kind = 0;
  return false;
}

void translate_case(Context& cx, int kind) {
  Output& out = cx.out;
  OpenSwitch& sw = cx.switches.open.back();
  char token[kTokenSize];
  out.after_jump = 0;
  if (kind == STMT_DEFAULT) {
    if (sw.seen_default) cx.reporter->syntax_error("duplicate default in switch.");
    sw.seen_default = true;
    out.out_tab_literal("case default");
    out.out_line_end();
    expect_colon(cx, read_nonblank_token(cx, token, kTokenSize), token);
    return;
  }
  // The values: each an integer, optionally signed, up to a comma or the
  // colon; line ends after a comma are read past.
  std::string list;
  bool reported = false;
  kind = read_token_fast(cx, token, kTokenSize);
  for (;;) {
    enum { kStart, kSigned, kNumber, kInvalid } state = kStart;
    int sign = 0;
    std::string value;  // as written, for a value that is no integer
    std::string decimal;
    for (; kind != ',' && kind != ':' && !ends_statement(kind); kind = read_token_fast(cx, token, kTokenSize)) {
      if (kind == BLANK) {
        if (!value.empty()) value += ' ';
        continue;
      }
      value += token;
      if (state == kStart && (kind == '+' || kind == '-')) {
        state = kSigned;
        sign = kind;
      } else if ((state == kStart || state == kSigned) && kind == DIGIT) {
        state = kNumber;
        decimal = value_text(sign, token);
      } else {
        state = kInvalid;
      }
    }
    // What ends the case line is given back first, so that a line end
    // is not counted before the reports.
    if (ends_statement(kind)) push_back_token(cx, kind, token);
    if (!list.empty()) list += ", ";
    if (state == kNumber) {
      if (!sw.values.insert(decimal).second) cx.reporter->syntax_error("duplicate case value.");
      list += decimal;
    } else {
      if (!reported) cx.reporter->syntax_error("invalid case value.");
      reported = true;
      if (!value.empty() && value.back() == ' ') value.pop_back();
      list += value;
    }
    if (kind != ',') break;
    while ((kind = read_token_fast(cx, token, kTokenSize)) == NEWLINE) {
    }
  }
  if (kind != ':') cx.reporter->syntax_error("missing colon in case.");
  out.out_tab_literal("case (");
  out.out_string(list.c_str());
  out.out_char(')');
  out.out_line_end();
}

void end_switch(Context& cx) {
  cx.out.after_jump = 0;
  cx.out.out_tab_literal("end select");
  cx.out.out_line_end();
  cx.switches.open.pop_back();
}

}  // namespace ratfor
