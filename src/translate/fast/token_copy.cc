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

template <bool condition, bool scratch>
PlainStop copy_run(Context& cx, const unsigned char** at, const unsigned char* e, int* depth,
                   const unsigned char* text_end, NestedWord* nested, RunOn* run) {
  // The copy reads the buffer as the stream's next bytes: nothing may stand
  // in front of them on the push-back stack.
  assert(cx.chars.reads_stream());
  const DefinitionTable& defs = cx.defs;
  Output& out = cx.out;
  const CopyTables& tab = kCopy;
  // The column lives in a register while tokens are copied, and goes back to
  // `out` around every call that writes.
  int col = out.output_column;
  const unsigned char* p = *at;
  int d = *depth;
  PlainStop stop = PlainStop::kHandOver;
  // After a token that continues a statement the token reader reads the next
  // token, gives it back and reads it again. The continuation token is copied
  // at once and taken back (`undo`) when the token after it could read
  // differently the second time: a defined word or one whose lower-case form
  // is defined, a dotted operator, a line end, or anything handed over. In a
  // condition nothing is read twice.
  const unsigned char* undo = nullptr;
  int undo_column = 0;
  int undo_depth = 0;
  int undo_lines = 0;  // line ends counted since the continuation token
  const unsigned char* q;
  const OperatorText* op = nullptr;  // the continuation token's text, when it is an operator
  // Tokens begin before `limit`; they may end up to e.
  const unsigned char* const limit = scratch ? text_end : e;

  // A condition's loop asks for the end of the buffer after its span,
  // which needs 32 bytes there.
  constexpr bool span_first = condition && !scratch;
  for (;;) {
    if (!span_first && p >= limit) break;
    if constexpr (kSpans && !scratch) {
      if (!undo && e - p >= (condition ? 32 : 16) &&
          (kSpanStarts.first[condition][p[0]] & kSpanStarts.second[p[1]] & kSpanStarts.third[p[2]])) {
        // A condition's line is continued wherever it fills, as its tokens
        // would continue it character by character; a statement's only
        // where nothing may be taken back. The span writes up to
        // kSpanReach bytes from the column on, which is at most the last.
        static_assert(Output::kRoomPastLastColumn >= kSpanReach, "a span's bytes fit in the line's spare room");
        assert(col <= Output::kLastColumn);
        const Span span = condition ? condition_span<NativeBytes>(defs, p, d, out.output_line + col)
                                    : simple_span<NativeBytes>(defs, p, d, Output::kLastColumn - col, out.output_line + col);
        if (span.length) {
          p += span.length;
          col += span.written;
          if (condition && col > Output::kLastColumn) [[unlikely]]
            col = continue_past_line(out, col);
          d = span.depth;
          // A condition's span has closed it where the count came to 0.
          if (condition ? d <= 0 : span.closed) {
            stop = PlainStop::kClosed;
            goto done;
          }
          continue;
        }
      }
    }
    if (span_first && p >= limit) break;
    const bool lookahead = undo != nullptr;
    const First first = tab.first[*p];
    if (first == First::kDigit) {
      // A number, taken before the switch: a branch of its own predicts
      // the numbers that come between the spans better than the switch's
      // one jump for every kind of token.
      const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
      char* dst = out.output_line + col;
      dst[0] = static_cast<char>(*p);
      if (max < 2) goto done;
      std::ptrdiff_t i = 1;
      unsigned char b;
      do {
        b = p[i];
        dst[i] = static_cast<char>(b);  // the byte after the number is written over later
      } while (tab.digit[b] && ++i < max);
      if (i >= max || b == kDigitByte) goto done;  // it may go on past the buffer or its length
      q = p + i;
      if (*q != '%') {
        const int length = static_cast<int>(i);
        if (col + length <= Output::kLastColumn)
          col += length;
        else
          col = put_text_slow(out, col, reinterpret_cast<const char*>(p), length);
        p = q;
        undo = nullptr;
        continue;
      }
      // radix_number's two steps, called apart: as one call the compiler
      // lays out this loop with more instructions on every workload.
      const uint32_t radix = decimal_value(p, q);
      int16_t value;
      const unsigned char* r = radix_digits(q, e, radix, &value);
      if (!r) goto done;
      // Read again, a negative value reads as a minus sign and a number,
      // and the value runs on into digits or a radix number after it.
      if (lookahead && (value < 0 || char_class(*r) == DIGIT || *r == '%')) goto done;
      // Its decimal text goes straight to the line, which has room past
      // its last column for the seven bytes.
      const int n = int_to_text(value, dst, 8) + 1;
      if (col + n <= Output::kLastColumn) [[likely]] {
        col += n;
      } else {
        char text[8];
        std::memcpy(text, dst, sizeof text);
        col = put_text_slow(out, col, text, n);
      }
      p = r;
      undo = nullptr;
      continue;
    }
    switch (first) {
      case First::kLetter: {
        // Scanned and folded in one pass straight into the line, which has
        // room for a whole word past its last column.
        const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
        char* dst = out.output_line + col;
        int length;
        // In a condition, where the words that come here are mostly names
        // in upper case, sixteen bytes at once.
        if (kSpans && condition && max >= 16) {
          length = fold_short_word<NativeBytes>(p, dst);
          if (!length) length = fold_word(p, max, dst, tab.lower, tab.word_fold);
        } else
          length = fold_word(p, max, dst, tab.lower, tab.word_fold);  // the 0 after it is written over later
        if (!length) goto done;  // it may go on past the buffer or its length
        q = p + length;
        DefinitionEntry* def = defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
        if (def) {
          if (def->text[0] == DEFINE_MARK) goto done;
          // Line markers keep account of the line ends of pushed-back texts.
          if (out.line_markers && def->text_has_line_end) goto done;
          if (lookahead) {
            // The first token of the text is the one read twice; a kept
            // rendering knows whether it reads again alike.
            const TextRendering& kept = cx.renderings.of(*def);
            if (!(kept.generation == cx.renderings.generation() && kept.rereads && kept_holds_before(kept.follows, *q)) &&
                !text_reads_again_alike(defs, *def, q, e))
              goto done;
            undo = nullptr;
          }
          if (scratch) {
            nested->entry = def;
            nested->start = p;
            nested->read_twice = lookahead;
            p = q;
            goto done;
          }
          if (kRadixDigits.table[*q] == kChangesInText) goto done;  // CR, 26 or 255
          if (def->text_is_number && *q != '%') {
            // Its text reads as it stands: copied here, with the reading
            // chain's account of the byte that ended the name and of the
            // expansion, as copy_text keeps it.
            CharSource& src = cx.chars;
            src.push_back_taken(q);
            out.output_column = col;  // as it stands, should the count end the run
            count_expansion(cx);
            const int n = static_cast<int>(def->text_length);
            if (col + n <= Output::kLastColumn) {
              std::memcpy(out.output_line + col, def->text, def->text_length);
              col += n;
            } else {
              col = put_text_slow(out, col, def->text, n);
            }
            p = q;
            continue;
          }
          const TextRendering& kept = cx.renderings.of(*def);
          const bool is_kept = kept.generation == cx.renderings.generation();
          if (is_kept && (condition || kept.in_statement) && d + kept.lowest >= (condition ? 1 : 0) &&
              kept_holds_before(kept.follows, *q)) {
            // Its text reads as it did when the rendering was kept: the
            // rendering is copied, with the reading chain's account of the
            // byte that ended the name and of the texts read. Where it does
            // not fit, the line is continued inside it as it would have been
            // inside its tokens.
            cx.chars.push_back_taken(q);
            if (count_expansions(cx, kept.expansions)) {
              if (col + kept.length <= Output::kLastColumn) {
                std::memcpy(out.output_line + col, kept.bytes, TextRendering::kSize);  // the line has room
                col += kept.length;
              } else {
                col = put_text_slow(out, col, kept.bytes, kept.length);
              }
              d += kept.depth;
              p = q;
              continue;
            }
          }
          bool pushed;
          out.output_column = col;
          *depth = d;
          const unsigned char* next;  // p itself stays out of memory
          TextRead read;
          stop = copy_text(cx, *def, q, e, &next, depth, condition, &pushed, &read);
          // One made in a condition gives way to one made in a statement, which serves both.
          if ((!is_kept || (!condition && !kept.in_statement)) && !pushed && stop == PlainStop::kHandOver && next == q)
            keep_rendering(cx, *def, read, col, condition);
          p = next;
          col = out.output_column;
          d = *depth;
          if (pushed || stop != PlainStop::kHandOver) goto done;
          continue;
        }
        if (length >= 7 && acted_on(dst, length)) goto done;
        // The word as it stands is no name, so a name in its lower-case form
        // differs from it.
        if (lookahead && defs.is_defined(dst, static_cast<std::size_t>(length))) goto done;
        col = keep_folded_word(out, col, dst, length);
        p = q;
        undo = nullptr;
        continue;
      }
      case First::kBlank: {
        bool ends_line;
        q = blank_token_end(p, e, tab.ends_blank, &ends_line);
        if (!q) goto done;
        p = q;
        if (ends_line) goto line_end;
        if (col < Output::kLastColumn) [[likely]]
          out.output_line[col++] = ' ';
        else
          col = put_char_slow(out, col, ' ');
        undo = nullptr;
        continue;
      }
      case First::kOpen:
      case First::kContinues:
        q = p + 1;
        op = nullptr;
        goto continuation;
      case First::kClose:
        undo = nullptr;
        if (col < Output::kLastColumn) [[likely]]
          out.output_line[col++] = ')';
        else
          col = put_char_slow(out, col, ')');
        ++p;
        --d;
        if (condition ? d == 0 : d < 0) {
          stop = PlainStop::kClosed;
          goto done;
        }
        continue;
      case First::kSingle:
        undo = nullptr;
        if (col < Output::kLastColumn) [[likely]]
          out.output_line[col++] = static_cast<char>(*p);
        else
          col = put_char_slow(out, col, static_cast<char>(*p));
        ++p;
        continue;
      case First::kLineEnd:
        goto line_end;
      case First::kComment:
        q = comment_end(p, e);
        if (!q) goto done;
        p = q;
        goto line_end;
      case First::kSemicolon:  // ends a statement, consumed
        if (condition || lookahead) goto done;
        ++p;
        goto statement_end;
      case First::kBrace:  // ends a statement, left for the parse loop
        if (condition || lookahead) goto done;
        stop = PlainStop::kBrace;
        goto done;
      case First::kOperator: {
        int length;
        op = operator_at(p, e, &length);
        if (!op || (lookahead && op->width != 1)) goto done;  // only a lone = reads again as itself
        q = p + length;
        // The operators that continue a statement, as the lexicon says.
        if (tab.continues[*p]) goto continuation;
        undo = nullptr;
        col = put_operator(out, col, op);
        p = q;
        continue;
      }
      case First::kQuote: {
        q = string_end(p, e);
        if (!q) goto done;
        col = put_text(out, col, reinterpret_cast<const char*>(p), static_cast<int>(q - p));
        p = q;
        undo = nullptr;
        continue;
      }
      default:
        goto done;
    }
  line_end:
    // p is at the line end token's line end. After a continuation token line
    // ends are skipped, and the token after them is the one read twice.
    ++p;
    ++cx.include.line_number[cx.include.include_level];
    if (lookahead) {
      ++undo_lines;
      continue;
    }
    if (condition) continue;
  statement_end:
    if constexpr (!condition && !scratch) {
      if (run && d == 0) {
        // The statement is complete: its line is written, and the next one
        // is begun here when it is plain.
        out.output_column = col;
        out.out_line_end();
        col = out.output_column;
        if (!begin_next_statement(cx, &p, e, &col, run)) {
          stop = PlainStop::kRunEnded;
          goto done;
        }
        continue;
      }
    }
    stop = PlainStop::kLineEnd;
    goto done;
  continuation:
    // A token that continues a statement, ended at q: the operator `op`, or
    // the character at p.
    if (condition) {
      undo = nullptr;
    } else if (col + (op ? op->width : 1) <= Output::kLastColumn) {
      undo = p;
      undo_column = col;
      undo_depth = d;
      undo_lines = 0;
    } else {
      // Copying it starts a continuation line, which cannot be taken back.
      undo = nullptr;
      if (!reads_again_alike(defs, q, e)) goto done;
    }
    if (!op) {
      if (col < Output::kLastColumn) [[likely]]
        out.output_line[col++] = static_cast<char>(*p);
      else
        col = put_char_slow(out, col, static_cast<char>(*p));
      if (*p == '(') ++d;
    } else {
      col = put_operator(out, col, op);
    }
    p = q;
  }
done:
  if (undo) {
    p = undo;
    col = undo_column;
    d = undo_depth;
    cx.include.line_number[cx.include.include_level] -= undo_lines;  // the token reader counts them again
    stop = PlainStop::kHandOver;
  }
  out.output_column = col;
  *at = p;
  *depth = d;
  return stop;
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
