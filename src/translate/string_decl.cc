// string declarations.
#include "translate/string_decl.h"

#include <cstring>

#include "context.h"
#include "input/token_reader.h"

namespace ratfor {

namespace {

bool is_quote(char c) { return c == '\'' || c == '"'; }

// Characters of a text: between the quotes of a quoted one, else all of it.
void text_characters(const char* text, const char** first, int* count) {
  int length = static_cast<int>(std::strlen(text));
  if (is_quote(text[0])) {
    *first = text + 1;
    *count = length >= 2 ? length - 2 : 0;
  } else {
    *first = text;
    *count = length;
  }
}

}  // namespace

void translate_string(Context& cx) {
  Output& out = cx.out;
  char name[kNameSize];
  char text[kTokenSize];
  if (read_nonblank_token(cx, name, kNameSize) != WORD) cx.reporter->syntax_error("missing string name.");

  // The size as written: its leading decimal digits, without leading zeros.
  char size[kTokenSize] = "";
  bool size_given = false;
  if (read_nonblank_token(cx, text, kTokenSize) == '(') {
    size_given = true;
    read_nonblank_token(cx, text, kTokenSize);
    const char* digits = text;
    while (*digits == '0') ++digits;
    int n = 0;
    while (digits[n] >= '0' && digits[n] <= '9') ++n;
    if (digits[n] != 0) cx.reporter->syntax_error("invalid string size.");
    if (n == 0) {
      std::strcpy(size, "0");
    } else {
      std::memcpy(size, digits, static_cast<std::size_t>(n));
      size[n] = 0;
    }
    if (read_nonblank_token(cx, text, kTokenSize) != ')')
      cx.reporter->syntax_error("missing right paren.");
    else
      read_nonblank_token(cx, text, kTokenSize);
  }

  const char* chars;
  int n;
  text_characters(text, &chars, &n);
  int elements = n + 1;

  out.out_tab();
  out.out_literal("integer ");
  out.out_string(name);
  out.out_char('(');
  if (size_given)
    out.out_string(size);
  else
    out.out_number(elements);
  out.out_char(')');
  out.out_line_end();

  out.out_tab();
  out.out_literal("data ");
  for (int i = 1; i <= elements; ++i) {
    out.out_string(name);
    out.out_char('(');
    out.out_number(i);
    out.out_char(')');
    out.out_char(i < elements ? ',' : '/');
  }
  for (int i = 0; i < n; ++i) {
    out.out_number(static_cast<unsigned char>(chars[i]));
    out.out_char(',');
  }
  cx.chars.push_back_string("EOS/");
  // The data line is the string's, whatever lines its text ran over.
  if (cx.origins.markers) cx.origins.kept = true;
}

}  // namespace ratfor
