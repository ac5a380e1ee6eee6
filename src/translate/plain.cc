// Plain statements and conditions.
#include "translate/plain.h"


#include <string>

#include "context.h"
#include "input/lexicon.h"
#include "input/token_reader.h"
#include "input/vector16.h"
#include "translate/fast/fast_path.h"

namespace ratfor {

namespace {

// out_string of a token in a buffer of kTokenSize bytes: a short one, with
// room on the line, is copied in one go, its terminator found among the
// first sixteen bytes without a branch a byte.
inline void out_token(Output& out, const char* token) {
#if RATFOR_SSE2
  static_assert(kTokenSize >= 16, "the token's buffer holds sixteen bytes");
  if (out.output_column + 16 <= Output::kLastColumn) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(token));
    if (unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())))) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out.output_line + out.output_column), v);  // the line has room
      out.output_column += __builtin_ctz(ends);
      return;
    }
  }
#endif
  out.out_string(token);
}

}  // namespace

void translate_other(Context& cx, const char* first) {
  cx.out.after_jump = 0;
  cx.out.out_tab();
  out_token(cx.out, first);
  copy_statement_rest(cx);
  cx.out.out_line_end();
}

namespace {

[[gnu::always_inline]] inline bool copy_rest_inline(Context& cx, RunOn* run);

// translate_other, going on after the statement as `one_statement` says
// (see RunOn) when no line markers are written; returns run.kind.
[[gnu::always_inline]] inline int translate_plain_on(Context& cx, char* first, bool one_statement) {
  if (cx.out.line_markers) {
    translate_other(cx, first);
    return 0;
  }
  cx.out.after_jump = 0;
  cx.out.out_tab();
  out_token(cx.out, first);
  RunOn run{first};
  run.one_statement = one_statement;
  if (!copy_rest_inline(cx, &run)) cx.out.out_line_end();
  return run.kind;
}

}  // namespace

int translate_plain_run(Context& cx, char* first) { return translate_plain_on(cx, first, false); }

int translate_other_ahead(Context& cx, char* first) { return translate_plain_on(cx, first, true); }

void translate_label(Context& cx, const char* label) {
  cx.out.after_jump = 0;
  if (label[0] == '2' && label[1] == '3' && label[2] && label[3] && label[4] && !label[5])
    cx.reporter->syntax_error("warning: possible label conflict.");
  out_token(cx.out, label);
  cx.out.out_tab();
}

namespace {

// Where copy_rest_token writes: the output line.
struct LineSink {
  Output& out;
  void text(const char* s) { out.out_string(s); }
  void blank() { out.out_char(' '); }
};

// Where copy_rest_token writes: a text kept aside.
struct TextSink {
  std::string& kept;
  void text(const char* s) { kept += s; }
  void blank() { kept += ' '; }
};

// What copy_statement_rest does with a token of `kind` in `token` that it
// has read: the line ends after a continuation token are read past, and the
// token is written to `sink`, the parentheses counted in `depth`. False when
// the statement ends at the token.
template <class Sink>
[[gnu::always_inline]] inline bool copy_rest_token(Context& cx, int kind, char* token, int& depth, Sink sink) {
  if (kind == ';' || kind == NEWLINE) return false;
  if (kind == '{' || kind == '}') {
    cx.chars.push_back_string(token);
    return false;
  }
  if (kind == END_OF_FILE) {
    cx.reporter->syntax_error("unexpected EOF.");
    cx.chars.push_back_string(token);
    return false;
  }
  bool blank_follows = false;
  if (lexicon::continues_line(kind)) {
    char lookahead[kTokenSize];
    int next;
    while ((next = read_token_fast(cx, lookahead, kTokenSize)) == NEWLINE) {
    }
    // A blank pushed back is read again as the same blank, which the next
    // round writes: write it now (when the push-back would not overflow).
    if (next == BLANK && cx.chars.fast && cx.chars.pushback_top < CharSource::kPushbackSize - 1)
      blank_follows = true;
    else
      cx.chars.push_back_string(lookahead);
    if (kind == '_') token[0] = 0;
  }
  if (kind == '(') ++depth;
  if (kind == ')') --depth;
  sink.text(token);
  if (blank_follows) sink.blank();
  return depth >= 0;
}

// copy_pushed_tokens of a statement's rest, out of line, for what the token
// just read pushed back (a defined name's text, mostly): read in place, not
// a token at a time through the chain.
[[gnu::noinline]] PlainStop copy_pushed_rest(Context& cx, int* depth, RunOn* run) {
  return copy_pushed_tokens(cx, depth, false, run);
}

// copy_statement_rest from `depth`, beginning, when `read` says so, with
// the token of `kind` in `token` (kTokenSize bytes).
[[gnu::always_inline]] inline bool copy_rest(Context& cx, RunOn* run, int depth, bool read, int kind, char* token) {
  const LineSink sink{cx.out};
  bool goes_on = !read || copy_rest_token(cx, kind, token, depth, sink);
  while (goes_on) {
    PlainStop stop = cx.chars.reads_stream() ? copy_plain_tokens(cx, &depth, false, run)
                                             : copy_pushed_tokens(cx, &depth, false, run);
    if (stop == PlainStop::kRunEnded) return true;
    if (stop != PlainStop::kHandOver) break;
    goes_on = copy_rest_token(cx, read_token_fast(cx, token, kTokenSize), token, depth, sink);
  }
  if (depth != 0) cx.reporter->syntax_error("unbalanced parentheses.");
  return false;
}

// copy_statement_rest past where the fast path stopped (`stop`, `depth`),
// out of line: the token read here needs a buffer and calls that the
// common case does not.
[[gnu::noinline]] bool copy_rest_after(Context& cx, RunOn* run, int depth, PlainStop stop) {
  char token[kTokenSize];
  const LineSink sink{cx.out};
  while (stop == PlainStop::kHandOver) {
    if (!copy_rest_token(cx, read_token_fast(cx, token, kTokenSize), token, depth, sink)) break;
    // A single byte pushed back (the slash after a string's EOS, mostly)
    // costs less read by the chain than copied in place.
    stop = cx.chars.pushback_top < 1 ? copy_plain_tokens(cx, &depth, false, run) : copy_pushed_rest(cx, &depth, run);
    if (stop == PlainStop::kRunEnded) return true;
  }
  if (depth != 0) cx.reporter->syntax_error("unbalanced parentheses.");
  return false;
}

// copy_statement_rest, inline where the parse loop's plain statements take
// it: the loop goes on straight to the copy.
[[gnu::always_inline]] inline bool copy_rest_inline(Context& cx, RunOn* run) {
  int depth = 0;
  const PlainStop stop = copy_plain_tokens(cx, &depth, false, run);
  if (stop == PlainStop::kRunEnded) return true;
  if (stop != PlainStop::kHandOver && depth == 0) return false;
  return copy_rest_after(cx, run, depth, stop);
}

}  // namespace

bool copy_statement_rest(Context& cx, RunOn* run) { return copy_rest_inline(cx, run); }

void copy_statement_rest_from(Context& cx, int depth, int kind, char* token) {
  copy_rest(cx, nullptr, depth, true, kind, token);
}

void copy_statement_token(Context& cx, std::string& kept, int kind, char* token, int& depth) {
  copy_rest_token(cx, kind, token, depth, TextSink{kept});
}

namespace {

// copy_condition past where its fast start stopped (`stop`, `depth`), out
// of line: the token read here needs a buffer that the common case does not.
[[gnu::noinline]] void copy_condition_rest(Context& cx, PlainStop stop, int depth) {
  char token[kTokenSize];
  if (depth == 0) {
    if (read_nonblank_token_fast(cx, token, kTokenSize) != '(') {
      cx.reporter->syntax_error("missing left paren.");
      return;
    }
    cx.out.out_char('(');
    depth = 1;
    stop = copy_plain_tokens(cx, &depth, true);
  }
  while (stop != PlainStop::kClosed) {
    int kind = read_token_fast(cx, token, kTokenSize);
    // An underscore at a line end joins the lines and writes nothing, as in
    // a statement; any other is written, and the token after it is taken
    // as read. (Blanks before a line end are part of the line end's token.)
    while (kind == '_') {
      kind = read_token_fast(cx, token, kTokenSize);
      if (kind != NEWLINE) cx.out.out_char('_');
    }
    if (kind == ';' || kind == '{' || kind == '}' || kind == END_OF_FILE) {
      cx.chars.push_back_string(token);
      break;
    }
    if (kind == NEWLINE) token[0] = 0;
    if (kind == '(') ++depth;
    if (kind == ')') --depth;
    cx.out.out_string(token);
    if (depth == 0) break;
    stop = copy_plain_tokens(cx, &depth, true);
  }
  if (depth != 0) cx.reporter->syntax_error("missing parenthesis in condition.");
}

}  // namespace

void copy_condition(Context& cx) {
  int depth = 0;
  PlainStop stop = copy_condition_start(cx, &depth);
  if (stop != PlainStop::kClosed) copy_condition_rest(cx, stop, depth);
}

}  // namespace ratfor
