// Token copy: the copy loop. Each token is classified by its first byte
// and copied from the input buffer as the reading chain would have rendered
// it: words in lower case, a run of blanks and tabs as one blank, operators
// in their dotted form; the buffer position moves past it only once it is
// copied. Where a run of simple tokens begins and no token is to be read
// twice, a span takes it whole (spans.h); the dispatch a token, which
// mispredicts about once a token, takes the rest. A defined name is read in
// place (defined_names.h). The copy hands over, leaving the byte unread,
// at any token that could read differently through the chain, and after a
// continuation token it takes that token back when the token after it could.
#include "translate/fast/token_copy.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "context.h"
#include "input/chars.h"
#include "input/macros.h"
#include "input/text.h"
#include "input/token_reader.h"
#include "translate/fast/line.h"
#include "translate/fast/spans.h"
#include "translate/fast/statement_start.h"
#include "translate/fast/tables.h"
#include "translate/fast/token_ends.h"
#include "translate/fast/vector16.h"
#include "translate/kinds.h"

namespace ratfor::fast {

namespace {

// What a token's step did, for the copy loop.
enum class Step : uint8_t {
  kNext,          // the token is copied: on to the next one
  kStop,          // the copy ends here: handed over, or with the stop the step set
  kLineEnd,       // at a line end token's line end, not yet taken
  kStatementEnd,  // past a semicolon that ends the statement
  kContinues,     // at a token that continues a statement, ending at `q`, to copy
};

// The copy loop's state, which stays in registers while tokens are copied:
// the column goes back to the line around every call that writes.
struct Copy {
  const unsigned char* p;  // the next byte
  const unsigned char* e;  // the end of the bytes (the buffer's, or the scratch copy's)
  int col;
  int d;  // the parenthesis count
  PlainStop stop = PlainStop::kHandOver;
  // After a token that continues a statement the token reader reads the
  // next token, gives it back and reads it again. The continuation token is
  // copied at once and taken back (`undo`) when the token after it could
  // read differently the second time: a defined word or one whose lower-case
  // form is defined, a dotted operator, a line end, or anything handed
  // over. In a condition nothing is read twice.
  const unsigned char* undo = nullptr;
  int undo_column = 0;
  int undo_depth = 0;
  int undo_lines = 0;                // line ends counted since the continuation token
  const unsigned char* q = nullptr;  // the end of the token a step has taken
  const OperatorText* op = nullptr;  // the continuation token's text, when it is an operator
};

// A number. A branch of its own, before the dispatch, predicts the numbers
// that come between the spans better than the switch's one jump for every
// kind of token.
[[gnu::always_inline]] inline Step number_step(Output& out, Copy& c, bool lookahead) {
  const CopyTables& tab = kCopy;
  const unsigned char* const p = c.p;
  const std::ptrdiff_t max = c.e - p > kWordMax ? kWordMax : c.e - p;
  char* dst = out.output_line + c.col;
  dst[0] = static_cast<char>(*p);
  if (max < 2) return Step::kStop;
  std::ptrdiff_t i = 1;
  unsigned char b;
  do {
    b = p[i];
    dst[i] = static_cast<char>(b);  // the byte after the number is written over later
  } while (tab.digit[b] && ++i < max);
  if (i >= max || b == kDigitByte) return Step::kStop;  // it may go on past the buffer or its length
  const unsigned char* const q = p + i;
  if (*q != '%') {
    const int length = static_cast<int>(i);
    if (c.col + length <= Output::kLastColumn)
      c.col += length;
    else
      c.col = put_text_slow(out, c.col, reinterpret_cast<const char*>(p), length);
    c.p = q;
    c.undo = nullptr;
    return Step::kNext;
  }
  // radix_number's two steps, called apart: as one call the compiler lays
  // out the loop with more instructions on every workload.
  const uint32_t radix = decimal_value(p, q);
  int16_t value;
  const unsigned char* r = radix_digits(q, c.e, radix, &value);
  if (!r) return Step::kStop;
  // Read again, a negative value reads as a minus sign and a number, and
  // the value runs on into digits or a radix number after it.
  if (lookahead && (value < 0 || char_class(*r) == DIGIT || *r == '%')) return Step::kStop;
  // Its decimal text goes straight to the line, which has room past its
  // last column for the seven bytes.
  const int n = int_to_text(value, dst, 8) + 1;
  if (c.col + n <= Output::kLastColumn) [[likely]] {
    c.col += n;
  } else {
    char text[8];
    std::memcpy(text, dst, sizeof text);
    c.col = put_text_slow(out, c.col, text, n);
  }
  c.p = r;
  c.undo = nullptr;
  return Step::kNext;
}

// A defined name, found ending at c.q: its text is copied as it stands (a
// number), from a kept rendering, or read in place by copy_text; in a
// scratch copy it is returned in `nested` for copy_text to read.
template <bool condition, bool scratch>
[[gnu::always_inline]] inline Step defined_name_step(Context& cx, Copy& c, DefinitionEntry* def, int* depth,
                                                     NestedWord* nested, bool lookahead) {
  const DefinitionTable& defs = cx.defs;
  Output& out = cx.out;
  const unsigned char* const q = c.q;
  if (def->text[0] == DEFINE_MARK) return Step::kStop;
  // Line markers keep account of the line ends of pushed-back texts.
  if (out.line_markers && def->text_has_line_end) return Step::kStop;
  if (lookahead) {
    // The first token of the text is the one read twice; a kept rendering
    // knows whether it reads again alike.
    const TextRendering& kept = cx.renderings.of(*def);
    if (!(cx.renderings.holds(kept) && kept.rereads && kept_holds_before(kept.follows, *q)) &&
        !text_reads_again_alike(defs, *def, q, c.e))
      return Step::kStop;
    c.undo = nullptr;
  }
  if (scratch) {
    nested->entry = def;
    nested->start = c.p;
    nested->read_twice = lookahead;
    c.p = q;
    return Step::kStop;
  }
  if (kRadixDigits.table[*q] == kChangesInText) return Step::kStop;  // CR, 26 or 255
  if (def->text_is_number && *q != '%') {
    // Its text reads as it stands: copied here, with the reading chain's
    // account of the byte that ended the name and of the expansion, as
    // copy_text keeps it.
    cx.chars.push_back_taken(q);
    out.output_column = c.col;  // as it stands, should the count end the run
    count_expansion(cx);
    const int n = static_cast<int>(def->text_length);
    if (c.col + n <= Output::kLastColumn) {
      std::memcpy(out.output_line + c.col, def->text, def->text_length);
      c.col += n;
    } else {
      c.col = put_text_slow(out, c.col, def->text, n);
    }
    c.p = q;
    return Step::kNext;
  }
  const TextRendering& kept = cx.renderings.of(*def);
  const bool is_kept = cx.renderings.holds(kept);
  if (is_kept && (condition || kept.in_statement) && c.d + kept.lowest >= (condition ? 1 : 0) &&
      kept_holds_before(kept.follows, *q)) {
    // Its text reads as it did when the rendering was kept: the rendering
    // is copied, with the reading chain's account of the byte that ended
    // the name and of the texts read. Where it does not fit, the line is
    // continued inside it as it would have been inside its tokens.
    cx.chars.push_back_taken(q);
    if (count_expansions(cx, kept.expansions)) {
      if (c.col + kept.length <= Output::kLastColumn) {
        static_assert(Output::kRoomPastLastColumn >= TextRendering::kSize, "a kept rendering is copied whole");
        std::memcpy(out.output_line + c.col, kept.bytes, TextRendering::kSize);  // the line has room
        c.col += kept.length;
      } else {
        c.col = put_text_slow(out, c.col, kept.bytes, kept.length);
      }
      c.d += kept.depth;
      c.p = q;
      return Step::kNext;
    }
  }
  bool pushed;
  out.output_column = c.col;
  *depth = c.d;
  const unsigned char* next;  // c.p itself stays out of memory
  TextRead read;
  c.stop = copy_text(cx, *def, q, c.e, &next, depth, condition, &pushed, &read);
  // One made in a condition gives way to one made in a statement, which serves both.
  if ((!is_kept || (!condition && !kept.in_statement)) && !pushed && c.stop == PlainStop::kHandOver && next == q)
    keep_rendering(cx, *def, read, c.col, condition);
  c.p = next;
  c.col = out.output_column;
  c.d = *depth;
  return pushed || c.stop != PlainStop::kHandOver ? Step::kStop : Step::kNext;
}

// A word: scanned and folded in one pass straight into the line, which has
// room for a whole word past its last column; a defined one goes to
// defined_name_step.
template <bool condition, bool scratch>
[[gnu::always_inline]] inline Step word_step(Context& cx, Copy& c, int* depth, NestedWord* nested, bool lookahead) {
  const CopyTables& tab = kCopy;
  Output& out = cx.out;
  const unsigned char* const p = c.p;
  const std::ptrdiff_t max = c.e - p > kWordMax ? kWordMax : c.e - p;
  char* dst = out.output_line + c.col;
  int length;
  // In a condition, where the words that come here are mostly names in
  // upper case, sixteen bytes at once.
  if (kSpans && condition && max >= 16) {
    length = fold_short_word<NativeBytes>(p, dst);
    if (!length) length = fold_word(p, max, dst, tab.lower, tab.word_fold);
  } else {
    length = fold_word(p, max, dst, tab.lower, tab.word_fold);  // the 0 after it is written over later
  }
  if (!length) return Step::kStop;  // it may go on past the buffer or its length
  c.q = p + length;
  if (DefinitionEntry* def = cx.defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length)))
    return defined_name_step<condition, scratch>(cx, c, def, depth, nested, lookahead);
  if (word_acted_on(dst, length)) return Step::kStop;
  // The word as it stands is no name, so a name in its lower-case form
  // differs from it.
  if (lookahead && cx.defs.is_defined(dst, static_cast<std::size_t>(length))) return Step::kStop;
  c.col = keep_folded_word(out, c.col, dst, length);
  c.p = c.q;
  c.undo = nullptr;
  return Step::kNext;
}

// Appends the byte `b` to the line.
[[gnu::always_inline]] inline void put_byte(Output& out, Copy& c, char b) {
  if (c.col < Output::kLastColumn) [[likely]]
    out.output_line[c.col++] = b;
  else
    c.col = put_char_slow(out, c.col, b);
}

// An underscore. In a statement it continues the statement as any
// continuation token does, and writes nothing: the token after it is read
// twice. In a condition it writes nothing when a line end token follows it
// (which is nothing too); before any other token it hands over, as an if's
// condition writes it there and a for's does not.
template <bool condition>
[[gnu::always_inline]] inline Step underscore_step(Copy& c) {
  if (!condition) {
    c.undo = c.p;
    c.undo_column = c.col;
    c.undo_depth = c.d;
    c.undo_lines = 0;
    ++c.p;
    return Step::kNext;
  }
  const unsigned char* const next = c.p + 1;
  if (next >= c.e) return Step::kStop;
  bool line_end;
  if (kCopy.ends_blank[*next]) {
    line_end = false;  // a byte that begins no line end token
  } else if (*next == '\n') {
    line_end = true;
  } else if (*next == '#') {
    if (!comment_end(next, c.e)) return Step::kStop;
    line_end = true;
  } else if (*next == ' ' || *next == '\t') {
    if (!blank_token_end(next, c.e, kCopy.ends_blank, &line_end)) return Step::kStop;
  } else {
    return Step::kStop;  // a CR or an end byte, which may make a line end
  }
  if (!line_end) return Step::kStop;
  c.p = next;
  return Step::kNext;
}

// Every token but a number, by its first byte.
template <bool condition, bool scratch>
[[gnu::always_inline]] inline Step token_step(Context& cx, Copy& c, First first, int* depth, NestedWord* nested,
                                              bool lookahead) {
  Output& out = cx.out;
  switch (first) {
    case First::kLetter:
      return word_step<condition, scratch>(cx, c, depth, nested, lookahead);
    case First::kBlank: {
      bool ends_line;
      const unsigned char* q = blank_token_end(c.p, c.e, kCopy.ends_blank, &ends_line);
      if (!q) return Step::kStop;
      c.p = q;
      if (ends_line) return Step::kLineEnd;
      put_byte(out, c, ' ');
      c.undo = nullptr;
      return Step::kNext;
    }
    case First::kOpen:
    case First::kContinues:
      c.q = c.p + 1;
      c.op = nullptr;
      return Step::kContinues;
    case First::kClose:
      c.undo = nullptr;
      put_byte(out, c, ')');
      ++c.p;
      --c.d;
      if (condition ? c.d == 0 : c.d < 0) {
        c.stop = PlainStop::kClosed;
        return Step::kStop;
      }
      return Step::kNext;
    case First::kSingle:
      c.undo = nullptr;
      put_byte(out, c, static_cast<char>(*c.p));
      ++c.p;
      return Step::kNext;
    case First::kLineEnd:
      return Step::kLineEnd;
    case First::kComment: {
      const unsigned char* q = comment_end(c.p, c.e);
      if (!q) return Step::kStop;
      c.p = q;
      return Step::kLineEnd;
    }
    case First::kSemicolon:  // ends a statement, consumed
      if (condition || lookahead) return Step::kStop;
      ++c.p;
      return Step::kStatementEnd;
    case First::kBrace:  // ends a statement, left for the parse loop
      if (condition || lookahead) return Step::kStop;
      c.stop = PlainStop::kBrace;
      return Step::kStop;
    case First::kOperator: {
      int length;
      c.op = operator_at(c.p, c.e, &length);
      if (!c.op || (lookahead && c.op->width != 1)) return Step::kStop;  // only a lone = reads again as itself
      c.q = c.p + length;
      if (kCopy.continues[*c.p]) return Step::kContinues;
      c.undo = nullptr;
      c.col = put_operator(out, c.col, c.op);
      c.p = c.q;
      return Step::kNext;
    }
    case First::kUnderscore:
      return underscore_step<condition>(c);
    case First::kQuote: {
      const unsigned char* q = string_end(c.p, c.e);
      if (!q) return Step::kStop;
      c.col = put_text(out, c.col, reinterpret_cast<const char*>(c.p), static_cast<int>(q - c.p));
      c.p = q;
      c.undo = nullptr;
      return Step::kNext;
    }
    default:
      return Step::kStop;
  }
}

// A token that continues a statement, ending at c.q: the operator c.op, or
// the byte at c.p. In a statement it may be taken back (c.undo) while the
// line has room for it; false when it may not be copied at all.
template <bool condition>
[[gnu::always_inline]] inline bool continuation_step(const DefinitionTable& defs, Output& out, Copy& c) {
  if (condition) {
    c.undo = nullptr;
  } else if (c.col + (c.op ? c.op->width : 1) <= Output::kLastColumn) {
    c.undo = c.p;
    c.undo_column = c.col;
    c.undo_depth = c.d;
    c.undo_lines = 0;
  } else {
    // Copying it starts a continuation line, which cannot be taken back.
    c.undo = nullptr;
    if (!reads_again_alike(defs, c.q, c.e)) return false;
  }
  if (!c.op) {
    put_byte(out, c, static_cast<char>(*c.p));
    if (*c.p == '(') ++c.d;
  } else {
    c.col = put_operator(out, c.col, c.op);
  }
  c.p = c.q;
  return true;
}

// A span where one may begin (spans.h): true when it took bytes, with
// c.stop kClosed when it ended the copy.
template <bool condition>
[[gnu::always_inline]] inline bool span_step(const DefinitionTable& defs, Output& out, Copy& c) {
  const unsigned char* const p = c.p;
  if (c.undo || c.e - p < (condition ? 32 : 17) ||
      !(kSpanStarts.first[condition][p[0]] & kSpanStarts.second[p[1]] & kSpanStarts.third[p[2]]))
    return false;
  // A condition's line is continued wherever it fills, as its tokens would
  // continue it character by character; a statement's only where nothing
  // may be taken back. The span writes up to kSpanReach bytes from the
  // column on, which is at most the last.
  static_assert(Output::kRoomPastLastColumn >= kSpanReach, "a span's bytes fit in the line's spare room");
  assert(c.col <= Output::kLastColumn);
  const Span span = condition ? condition_span<NativeBytes>(defs, p, c.d, out.output_line + c.col)
                              : simple_span<NativeBytes>(defs, p, c.d, Output::kLastColumn - c.col, out.output_line + c.col);
  if (!span.length) return false;
  c.p += span.length;
  c.col += span.written;
  if (condition && c.col > Output::kLastColumn) [[unlikely]]
    c.col = continue_past_line(out, c.col);
  c.d = span.depth;
  // A condition's span has closed it where the count came to 0.
  if (condition ? c.d <= 0 : span.closed) c.stop = PlainStop::kClosed;
  return true;
}

}  // namespace

template <bool condition, bool scratch>
PlainStop copy_run(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                   const unsigned char* text_end, NestedWord* nested, RunOn* run) {
  // The copy reads the buffer as the stream's next bytes: nothing may stand
  // in front of them on the push-back stack.
  assert(cx.chars.reads_stream());
  const DefinitionTable& defs = cx.defs;
  Output& out = cx.out;
  Copy c{*at, e, out.output_column, *depth};
  // Tokens begin before `limit`; they may end up to e.
  const unsigned char* const limit = scratch ? text_end : e;
  // A condition's loop asks for the end of the buffer after its span,
  // which needs 32 bytes there.
  constexpr bool span_first = condition && !scratch;
  for (;;) {
    if (!span_first && c.p >= limit) break;
    if constexpr (kSpans && !scratch) {
      if (span_step<condition>(defs, out, c)) {
        if (c.stop == PlainStop::kClosed) break;
        continue;
      }
    }
    if (span_first && c.p >= limit) break;
    const bool lookahead = c.undo != nullptr;
    const First first = kCopy.first[*c.p];
    const Step step = first == First::kDigit ? number_step(out, c, lookahead)
                                             : token_step<condition, scratch>(cx, c, first, depth, nested, lookahead);
    if (step == Step::kNext) [[likely]]
      continue;
    if (step == Step::kContinues) {
      if (!continuation_step<condition>(defs, out, c)) break;
      continue;
    }
    if (step == Step::kStop) break;
    if (step == Step::kLineEnd) {
      // c.p is at the line end token's line end. After a continuation token
      // line ends are skipped, and the token after them is the one read twice.
      ++c.p;
      ++cx.include.line_number[cx.include.include_level];
      if (lookahead) {
        ++c.undo_lines;
        continue;
      }
      if (condition) continue;
    }
    // The statement has ended.
    if constexpr (!condition && !scratch) {
      if (run && c.d == 0) {
        // Its line is written, and the next one is begun here when it is plain.
        out.output_column = c.col;
        out.out_line_end();
        c.col = out.output_column;
        if (begin_next_statement(cx, &c.p, e, &c.col, run)) continue;
        c.stop = PlainStop::kRunEnded;
        break;
      }
    }
    c.stop = PlainStop::kLineEnd;
    break;
  }
  if (c.undo) {
    c.p = c.undo;
    c.col = c.undo_column;
    c.d = c.undo_depth;
    cx.include.line_number[cx.include.include_level] -= c.undo_lines;  // the token reader counts them again
    c.stop = PlainStop::kHandOver;
  }
  out.output_column = c.col;
  *at = c.p;
  *depth = c.d;
  return c.stop;
}

template PlainStop copy_run<false, true>(Context&, const unsigned char**, const unsigned char*, int*,
                                        const unsigned char*, NestedWord*, RunOn*);
template PlainStop copy_run<true, true>(Context&, const unsigned char**, const unsigned char*, int*,
                                       const unsigned char*, NestedWord*, RunOn*);

}  // namespace ratfor::fast

namespace ratfor {

using namespace fast;

PlainStop copy_plain_tokens(Context& cx, int* depth, bool condition, RunOn* run) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return PlainStop::kHandOver;
  InputStream& in = *stream;
  const unsigned char* p = in.pos();
  PlainStop stop = copy_run_in<false>(cx, &p, in.limit(), depth, condition, nullptr, nullptr, run);
  in.skip_to(p);
  return stop;
}

PlainStop copy_condition_start(Context& cx, int* depth) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return PlainStop::kHandOver;
  InputStream& in = *stream;
  const unsigned char* const e = in.limit();
  const unsigned char* b = in.pos();
  if (e - b >= 2 && b[0] == ' ' && b[1] == '(') {
    ++b;  // mostly one blank
  } else {
    while (b < e && kBlankChars.table[*b]) ++b;
    if (b >= e || *b != '(') {
      in.skip_to(b);  // the blanks, as the token reader would skip them
      return PlainStop::kHandOver;
    }
  }
  cx.out.out_char('(');
  const unsigned char* p = b + 1;
  *depth = 1;
  PlainStop stop = copy_run<true, false>(cx, &p, e, depth, nullptr, nullptr);
  in.skip_to(p);
  return stop;
}

}  // namespace ratfor
