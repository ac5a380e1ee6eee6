// Statement start: where a run of plain statements goes on past the end
// of one. Where nothing open can be closed by the next statement and no
// line markers are written, the copy does not end with the statement: the
// next one is begun in place when it begins with a plain word (no keyword,
// no defined name, not function or include), or with a defined name whose
// kept rendering begins with such a word, as the parse loop would begin
// it. At any other start the run ends and the copy hands back to the parse
// loop, with a keyword, a brace or a semicolon already read for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "context.h"
#include "input/token_reader.h"
#include "translate/fast/defined_names.h"
#include "translate/fast/fast_path.h"
#include "translate/fast/line.h"
#include "translate/fast/tables.h"
#include "translate/fast/token_ends.h"
#include "translate/kinds.h"

namespace ratfor::fast {

/// After a statement's line is written, with *p just past its end: skips
/// the blanks, line ends (counted) and comments before the next statement
/// and begins it on the line when its first token is a plain word (true;
/// *p and *col are past it). False when the run ends there: run->token and
/// run->kind then hold a keyword, a brace or a semicolon read for the parse
/// loop, or run->kind is 0 with the token left unread (or, with
/// run->one_statement, a plain word read for it too). The first word is
/// folded by `fold`, as fold_word folds it.
template <class Fold>
[[gnu::always_inline]] inline bool begin_next_statement(Context& cx, const unsigned char** at,
                                                        const unsigned char* e, int* column, RunOn* run, Fold fold) {
  const CopyTables& tab = kCopy;
  Output& out = cx.out;
  const unsigned char*& p = *at;
  int64_t& line_number = cx.include.line_number[cx.include.include_level];
  for (;;) {
    p = skip_blank_blocks(p, e);  // the indentation
    if (p >= e) return false;
    const unsigned char b = *p;
    if (b == ' ' || b == '\t') {
      ++p;
    } else if (b == '\n') {
      ++line_number;
      ++p;
    } else if (b == '#') {
      const unsigned char* q = comment_end(p, e);
      if (!q) return false;
      ++line_number;
      p = q + 1;
    } else {
      break;
    }
  }
  if (tab.first[*p] != First::kLetter) {
    if (*p == '{' || *p == '}' || *p == ';') {  // as the parse loop reads them
      run->token[0] = static_cast<char>(*p);
      run->token[1] = 0;
      run->kind = *p++;
    }
    return false;
  }
  const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
  char* dst = out.output_line + Output::kTextColumn;
  std::memcpy(out.output_line, "        ", 8);  // the line has room past column 7
  const int length = fold(p, max, dst);
  if (!length) return false;
  if (const DefinitionEntry* def = cx.defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length))) {
    if (run->one_statement || !begin_with_kept_text(cx, *def, p + length, column)) return false;
    p += length;
    return true;
  }
  if (int kind = statement_keyword(dst, length); kind != STMT_OTHER) {
    std::memcpy(run->token, dst, static_cast<std::size_t>(length));
    run->token[length] = 0;
    run->kind = kind;
    p += length;
    return false;
  }
  if (word_acted_on(dst, length)) return false;
  if (run->one_statement) {
    std::memcpy(run->token, dst, static_cast<std::size_t>(length));
    run->token[length] = 0;
    run->kind = STMT_OTHER;
    p += length;
    return false;
  }
  out.after_jump = 0;
  *column = keep_folded_word(out, Output::kTextColumn, dst, length);
  p += length;
  return true;
}

}  // namespace ratfor::fast
