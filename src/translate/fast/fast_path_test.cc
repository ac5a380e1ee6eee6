// The fast path's seams: where it hands over to the token reader (what it
// wrote, where it left the stream, the lines it counted), and the spans'
// SSE2 and AVX2 forms against their scalar forms on random windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "context.h"
#include "translate/fast/fast_path.h"
#include "translate/fast/spans.h"
#include "translate/fast/token_ends.h"
#include "input/vector16.h"

namespace ratfor {
namespace {

struct HandOverCase {
  const char* input;
  bool condition;     // a condition's copy, begun after its '('
  PlainStop stop;     // why it stopped
  const char* wrote;  // the text written from column 7
  int left_at;        // the stream's offset where it left off
  int lines;          // line ends counted
};

// N is a number, M a text that is read in place, q a lower-case name (Q,
// read once, is no name; given back in lower case and read again, it is).
const HandOverCase kHandOver[] = {
    {"x = a + b\n", false, PlainStop::kLineEnd, "x = a + b", 10, 1},
    {"x = 1; y = 2\n", false, PlainStop::kLineEnd, "x = 1", 6, 0},
    {"x = a }", false, PlainStop::kBrace, "x = a ", 6, 0},
    {"x = f(a)) y\n", false, PlainStop::kClosed, "x = f(a))", 9, 0},
    {"x = a # note\ny\n", false, PlainStop::kLineEnd, "x = a", 13, 1},
    {"x = 16%ff\n", false, PlainStop::kLineEnd, "x = 255", 10, 1},
    {"x = N + M\n", false, PlainStop::kLineEnd, "x = 5 + (a+b)", 10, 1},
    {"x = a +\n\n  b\n", false, PlainStop::kLineEnd, "x = a + b", 13, 3},
    {"x = a _\n  b\n", false, PlainStop::kLineEnd, "x = a  b", 12, 2},
    {"x = a +\n\t b + c\n", false, PlainStop::kLineEnd, "x = a + b + c", 16, 2},
    {"x = a +\n  \n  b\n", false, PlainStop::kLineEnd, "x = a + b", 15, 3},
    {"x = a _ b\n", false, PlainStop::kLineEnd, "x = a  b", 10, 1},
    // Handed over: the byte where it stopped is the token reader's.
    {"x = define(A,1)\n", false, PlainStop::kHandOver, "x = ", 4, 0},
    {"x = function\n", false, PlainStop::kHandOver, "x = ", 4, 0},
    {"x = a\r\n", false, PlainStop::kHandOver, "x = a", 5, 0},
    {"x = 'ab\n", false, PlainStop::kHandOver, "x = ", 4, 0},
    {"x = 1  \x1a", false, PlainStop::kHandOver, "x = 1", 5, 0},
    {"x = abc", false, PlainStop::kHandOver, "x = ", 4, 0},
    {"x = 12\x02\n", false, PlainStop::kHandOver, "x = ", 4, 0},
    // After a continuation token, a token that reads otherwise the second
    // time: the continuation token is taken back, its line ends uncounted.
    {"x = a +\n>b\n", false, PlainStop::kHandOver, "x = a ", 6, 0},
    {"x = a +\nQ\n", false, PlainStop::kHandOver, "x = a ", 6, 0},
    {"x = a _\n# note\n>b\n", false, PlainStop::kHandOver, "x = a ", 6, 0},
    {"x = a _", false, PlainStop::kHandOver, "x = a ", 6, 0},
    {"x = Q + N\n", false, PlainStop::kLineEnd, "x = q + 5", 10, 1},
    // Conditions: a line end is nothing, a semicolon or a brace hands over.
    {"a > 0) x\n", true, PlainStop::kClosed, "a .gt. 0)", 6, 0},
    {"a\n & b) x\n", true, PlainStop::kClosed, "a .and. b)", 7, 1},
    {"a; b)\n", true, PlainStop::kHandOver, "a", 1, 0},
    {"a { b)\n", true, PlainStop::kHandOver, "a ", 2, 0},
    {"a && b)\n", true, PlainStop::kHandOver, "a ", 2, 0},
    // An underscore in a condition: nothing before a line end, else handed
    // over (an if's condition writes it, a for's does not).
    {"a _\n> b) x\n", true, PlainStop::kClosed, "a .gt. b)", 8, 1},
    {"a _  # note\n> b) x\n", true, PlainStop::kClosed, "a .gt. b)", 16, 1},
    {"a _ b) x\n", true, PlainStop::kHandOver, "a ", 2, 0},
    {"a __\nb) x\n", true, PlainStop::kHandOver, "a ", 2, 0},
    {"a _\r\nb) x\n", true, PlainStop::kHandOver, "a ", 2, 0},
};

TEST(FastPathHandOver, StopsWhereTheTokenReaderMustRead) {
  for (const HandOverCase& c : kHandOver) {
    SCOPED_TRACE(testing::Message() << '"' << c.input << '"');
    const std::string_view text(c.input);
    InputStream stream(text);
    Context cx(&stream);
    cx.defs.install_definition("N", "5");
    cx.defs.install_definition("M", "(a+b)");
    cx.defs.install_definition("q", "y");
    cx.out.out_tab();
    int depth = c.condition ? 1 : 0;
    const PlainStop stop = copy_plain_tokens(cx, &depth, c.condition);
    EXPECT_EQ(stop, c.stop);
    const int column = cx.out.output_column;
    EXPECT_EQ(std::string(cx.out.output_line + Output::kTextColumn, column - Output::kTextColumn), c.wrote);
    EXPECT_EQ(stream.pos() - reinterpret_cast<const unsigned char*>(text.data()), c.left_at);
    EXPECT_EQ(cx.include.line_number[0] - 1, c.lines);
  }
}

struct PushedBackCase {
  const char* pushed;  // on the push-back stack, read first
  const char* input;   // the stream after it
  PlainStop stop;
  const char* wrote;   // the text written from column 7
  const char* left;    // what reads next: the stack's bytes, then the stream's
  int lines;           // line ends counted
};

// What is pushed back is read in place with the bytes after it; what is
// left of it stays on the stack, as the token reader would leave it.
const PushedBackCase kPushedBack[] = {
    {"(k) ", "= x\n", PlainStop::kLineEnd, "(k) = x", "", 1},
    {"(k)", " = x +\n  y\n", PlainStop::kLineEnd, "(k) = x + y", "", 2},
    {"x", "yz = 1\n", PlainStop::kLineEnd, "xyz = 1", "", 1},
    {"M ", "\n", PlainStop::kLineEnd, "(a+b)", "", 1},
    {"a; ", "b\n", PlainStop::kLineEnd, "a", " b\n", 0},
    {"a }", "\n", PlainStop::kBrace, "a ", "}\n", 0},
    // After a continuation token, a token that reads otherwise the second
    // time: the continuation token is taken back onto the stack, and one
    // last on the stack is left there with all before it.
    {"a+\n", "Q\n", PlainStop::kHandOver, "a", "+\nQ\n", 0},
    {"a+", "b\n", PlainStop::kHandOver, "", "a+b\n", 0},
    // A name that the byte after the stack's bytes ends, read from the file.
    {"N", " + 1\n", PlainStop::kHandOver, "", "N + 1\n", 0},
    {"x define", "(A,1)\n", PlainStop::kHandOver, "x ", "define(A,1)\n", 0},
};

TEST(FastPathHandOver, ReadsWhatIsPushedBackInPlace) {
  for (const PushedBackCase& c : kPushedBack) {
    SCOPED_TRACE(testing::Message() << '"' << c.pushed << "\" \"" << c.input << '"');
    const std::string_view text(c.input);
    InputStream stream(text);
    Context cx(&stream);
    cx.defs.install_definition("N", "5");
    cx.defs.install_definition("M", "(a+b)");
    cx.defs.install_definition("q", "y");
    cx.chars.push_back_string(c.pushed);
    cx.out.out_tab();
    int depth = 0;
    EXPECT_EQ(copy_pushed_tokens(cx, &depth, false), c.stop);
    const int column = cx.out.output_column;
    EXPECT_EQ(std::string(cx.out.output_line + Output::kTextColumn, column - Output::kTextColumn), c.wrote);
    std::string left;
    char b;
    while (cx.chars.get_char(&b) != END_OF_FILE) left += b;
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(cx.include.line_number[0] - 1, c.lines);
  }
}

TEST(FastPathHandOver, NothingIsCopiedWhileSomethingIsPushedBack) {
  InputStream stream("x = a\n");
  Context cx(&stream);
  cx.chars.push_back_char('(');
  cx.chars.push_back_char('y');
  cx.out.out_tab();
  int depth = 0;
  EXPECT_EQ(copy_plain_tokens(cx, &depth, false), PlainStop::kHandOver);
  EXPECT_EQ(cx.out.output_column, Output::kTextColumn);
  EXPECT_EQ(stream.consumed(), 0u);
  // Nor by copy_pushed_tokens with the fast paths off.
  cx.chars.fast = false;
  EXPECT_EQ(copy_pushed_tokens(cx, &depth, false), PlainStop::kHandOver);
  EXPECT_EQ(cx.out.output_column, Output::kTextColumn);
  EXPECT_EQ(stream.consumed(), 0u);
  EXPECT_EQ(cx.chars.pushback_top, 1);
}

#if RATFOR_SSE2
// Random windows of bytes that spans take or stop at, with the words that
// the spans look up; a window is 64 bytes, all of which a condition's span
// may read. Windows of mostly the pieces a span takes (the first ones)
// make spans that run past sixteen bytes.
std::string random_window(std::mt19937& rng, bool mostly_simple) {
  static const char* const kPieces[] = {
      "a",    "b",    "x",  "z",   "q1",     "ab",     "xyz",      "0",     "7",      "12",    " ",
      " ",    "(",    ")",  "+",   "-",      "*",      ">=",       "|",     "longname",
      "define", "include", "function", "defin", "i", "f",  "d",   "A",     "Z",      "N",     "16%",
      "  ",   "\t",   "\n", "#",   ")",      ",",      "/",        "=",     "==",     "<",     "~",
      "^=",   "!",    "!=", "&",   "&&",     "||",     ";",        "%",     ".",      "$",     "_",
      "'",    "\"",   "\r", "{",   "\x01",   "\x02",   "\x1a",     "\xff",  "b2c3",
  };
  constexpr std::size_t kSimple = 20;  // up to "longname"
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kPieces / sizeof kPieces[0] - 1), simple(0, kSimple - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string w;
  while (w.size() < 64) w += kPieces[mostly_simple && percent(rng) < 97 ? simple(rng) : pick(rng)];
  w.resize(64);
  return w;
}

// The two kinds of definition table a span meets: one with no lower-case
// name, where only define, function and include are looked up, and one
// with lower-case names, where every word passes through the filter.
struct SpanNames {
  InputStream none{""};
  Context upper{&none};
  Context lower{&none};
  SpanNames() {
    upper.defs.install_definition("N", "1");
    lower.defs.install_definition("ab", "1");
    lower.defs.install_definition("xyz", "2");
    lower.defs.install_definition("b2c3", "3");
  }
};

// A comment's end, found sixteen bytes at once, against the plain reading:
// the first stop from the comment's text on, which must be its line end.
// Every stop at every offset from the text, in buffers that end just after
// it or further on (each its own allocation, so that a read past its end
// shows under the sanitizers), and a line end after another stop.
TEST(FastPathComments, TheLineEndIsTheFirstStopAtAnyOffset) {
  const unsigned char stops[] = {'\n', '\r', kCtrlZ, kEndByte};
  auto plain = [](const unsigned char* p, const unsigned char* e) -> const unsigned char* {
    for (; p < e; ++p)
      if (*p == '\n' || *p == '\r' || *p == kCtrlZ || *p == kEndByte) return *p == '\n' ? p : nullptr;
    return nullptr;
  };
  for (int length = 1; length <= 50; ++length) {
    for (int at = -1; at < length; ++at) {
      for (unsigned char stop : stops) {
        for (int line_end_after : {0, 1, 17}) {
          std::vector<unsigned char> text(static_cast<std::size_t>(length), 'x');
          for (int i = 0; i < length; ++i) text[static_cast<std::size_t>(i)] = "abc #(x)\t\"%_"[i % 12];
          if (at >= 0) text[static_cast<std::size_t>(at)] = stop;
          if (line_end_after && at >= 0 && at + line_end_after < length)
            text[static_cast<std::size_t>(at + line_end_after)] = '\n';
          const unsigned char* p = text.data();
          const unsigned char* e = p + text.size();
          SCOPED_TRACE(testing::Message() << "length " << length << " stop " << int{stop} << " at " << at);
          EXPECT_EQ(comment_line_end(p, e), plain(p, e));
          EXPECT_EQ(fast::comment_end(p, e), plain(p + 1, e));  // p is at the comment byte
        }
      }
    }
  }
}

template <class V>
fast::Span span_of(const DefinitionTable& defs, const unsigned char* p, int d, bool condition, char* dst) {
  return condition ? fast::condition_span<V>(defs, p, d, dst) : fast::simple_span<V>(defs, p, d, dst);
}

TEST(FastPathSpans, TheSse2AndScalarFormsAgreeOnRandomWindows) {
  std::mt19937 rng(17);
  SpanNames names;
  const Context& upper = names.upper;
  const Context& lower = names.lower;
  std::uniform_int_distribution<int> depth(0, 70);
  int spans = 0, with_operators = 0, long_spans = 0;
  for (int round = 0; round < 20000; ++round) {
    const bool condition = round % 2 != 0;
    const std::string w = random_window(rng, condition && round % 4 == 3);
    const auto* p = reinterpret_cast<const unsigned char*>(w.data());
    const DefinitionTable& defs = (round / 2) % 2 ? lower.defs : upper.defs;
    const int d = condition ? 1 + depth(rng) : depth(rng) % 4;
    char sse2_line[128] = {}, scalar_line[128] = {};
    const fast::Span a = span_of<fast::Sse2Bytes>(defs, p, d, condition, sse2_line);
    const fast::Span b = span_of<fast::ScalarBytes>(defs, p, d, condition, scalar_line);
    SCOPED_TRACE(testing::Message() << "window \"" << w << "\" depth " << d);
    ASSERT_EQ(a.length, b.length);
    ASSERT_EQ(a.written, b.written);
    ASSERT_EQ(a.depth, b.depth);
    ASSERT_EQ(a.closed, b.closed);
    ASSERT_EQ(std::memcmp(sse2_line, scalar_line, sizeof sse2_line), 0);
    spans += a.length > 0;
    long_spans += a.length > 16;
    with_operators += a.written > a.length;
    char sse2_word[16], scalar_word[16];
    ASSERT_EQ(fast::fold_short_word<fast::Sse2Bytes>(p, sse2_word), fast::fold_short_word<fast::ScalarBytes>(p, scalar_word));
    ASSERT_EQ(std::memcmp(sse2_word, scalar_word, sizeof sse2_word), 0);
  }
  // The windows make spans of every kind, not only empty ones.
  EXPECT_GT(spans, 4000);
  EXPECT_GT(with_operators, 500);
  EXPECT_GT(long_spans, 500);  // conditions' that run on into their second sixteen bytes
}

#if RATFOR_AVX2
TEST(FastPathSpans, TheAvx2AndScalarFormsAgreeOnRandomWindows) {
  if (!fast::kWideSpans) GTEST_SKIP() << "the machine runs no AVX2";
  std::mt19937 rng(29);
  SpanNames names;
  const Context& upper = names.upper;
  const Context& lower = names.lower;
  std::uniform_int_distribution<int> depth(0, 40);
  int long_spans = 0, closed = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string w = random_window(rng, round % 4 != 0);
    const auto* p = reinterpret_cast<const unsigned char*>(w.data());
    const DefinitionTable& defs = round % 2 ? lower.defs : upper.defs;
    const int d = depth(rng) % (round % 3 ? 3 : 41);
    char avx2_line[128] = {}, scalar_line[128] = {};
    const fast::Span a = fast::wide_simple_span(defs, p, d, avx2_line);
    const fast::Span b = fast::simple_span<fast::ScalarBytesOf<32>>(defs, p, d, scalar_line);
    SCOPED_TRACE(testing::Message() << "window \"" << w << "\" depth " << d);
    ASSERT_EQ(a.length, b.length);
    ASSERT_EQ(a.written, b.written);
    ASSERT_EQ(a.depth, b.depth);
    ASSERT_EQ(a.closed, b.closed);
    ASSERT_EQ(std::memcmp(avx2_line, scalar_line, sizeof avx2_line), 0);
    long_spans += a.length > 16;
    closed += a.closed;
  }
  // Spans past the first sixteen bytes, and ones that close the copy.
  EXPECT_GT(long_spans, 300);
  EXPECT_GT(closed, 300);
}

// The AVX2 span tells from the order of its parentheses, eight at most,
// whether one may close the copy, and counts them only then: windows of
// parentheses among short words, up to a dozen and more, at every depth
// they can close, against the scalar form, which always counts.
TEST(FastPathSpans, TheAvx2SpanClosesAsTheCountsSayAmongManyParentheses) {
  if (!fast::kWideSpans) GTEST_SKIP() << "the machine runs no AVX2";
  std::mt19937 rng(37);
  SpanNames names;
  static const char* const kPieces[] = {"(", ")", "(", ")", "a", "b1", " ", "+", ","};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kPieces / sizeof kPieces[0] - 1);
  std::uniform_int_distribution<int> depth(0, 12);
  int closed = 0, many = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string w;
    while (w.size() < 64) w += kPieces[pick(rng)];
    w.resize(64);
    const auto* p = reinterpret_cast<const unsigned char*>(w.data());
    const int d = depth(rng);
    char avx2_line[128] = {}, scalar_line[128] = {};
    const fast::Span a = fast::wide_simple_span(names.upper.defs, p, d, avx2_line);
    const fast::Span b = fast::simple_span<fast::ScalarBytesOf<32>>(names.upper.defs, p, d, scalar_line);
    SCOPED_TRACE(testing::Message() << "window \"" << w << "\" depth " << d);
    ASSERT_EQ(a.length, b.length);
    ASSERT_EQ(a.depth, b.depth);
    ASSERT_EQ(a.closed, b.closed);
    closed += a.closed;
    many += std::count_if(w.begin(), w.begin() + a.length, [](char c) { return c == '(' || c == ')'; }) > 8;
  }
  EXPECT_GT(closed, 2000);
  EXPECT_GT(many, 2000);  // spans past the eighth parenthesis
}

// A condition's span in AVX2, all 32 bytes at once, against the same code
// over the scalar 32 bytes (every byte of the line alike) and against the
// two halves of sixteen that other machines take (alike up to what the span
// writes); and the word fold of a condition's word step likewise.
TEST(FastPathSpans, TheAvx2ConditionSpanAgreesWithTheScalarAndHalvedForms) {
  if (!fast::kWideSpans) GTEST_SKIP() << "the machine runs no AVX2";
  std::mt19937 rng(31);
  SpanNames names;
  const Context& upper = names.upper;
  const Context& lower = names.lower;
  std::uniform_int_distribution<int> depth(1, 70);
  int long_spans = 0, closed = 0, with_operators = 0, long_words = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string w = random_window(rng, round % 4 != 0);
    const auto* p = reinterpret_cast<const unsigned char*>(w.data());
    const DefinitionTable& defs = round % 2 ? lower.defs : upper.defs;
    const int d = round % 3 ? 1 + depth(rng) % 3 : depth(rng);
    char avx2_line[128] = {}, scalar_line[128] = {}, halves_line[128] = {};
    const fast::Span a = fast::wide_condition_span(defs, p, d, avx2_line);
    const fast::Span b = fast::condition_span<fast::ScalarBytesOf<32>>(defs, p, d, scalar_line);
    const fast::Span h = fast::condition_span<fast::ScalarBytes>(defs, p, d, halves_line);
    SCOPED_TRACE(testing::Message() << "window \"" << w << "\" depth " << d);
    ASSERT_EQ(a.length, b.length);
    ASSERT_EQ(a.written, b.written);
    ASSERT_EQ(a.depth, b.depth);
    ASSERT_EQ(a.closed, b.closed);
    ASSERT_EQ(std::memcmp(avx2_line, scalar_line, sizeof avx2_line), 0);
    ASSERT_EQ(a.length, h.length);
    ASSERT_EQ(a.written, h.written);
    ASSERT_EQ(a.length ? a.depth : 0, h.length ? h.depth : 0);
    ASSERT_EQ(a.closed, h.closed);
    ASSERT_EQ(std::memcmp(avx2_line, halves_line, static_cast<std::size_t>(a.written)), 0);
    long_spans += a.length > 16;
    closed += a.closed;
    with_operators += a.written > a.length;
    // A condition's word step folds its word from the same bytes, by
    // nibbles in AVX2: as the scalar form does, and, for a word that ends
    // in sixteen bytes, as the sixteen-byte fold of other machines does.
    char avx2_word[32], scalar_word[32], short_word[16];
    const int n = fast::wide_fold_word(p, avx2_word);
    ASSERT_EQ(n, fast::fold_word_by_nibbles<fast::ScalarBytesOf<32>>(p, scalar_word));
    ASSERT_EQ(std::memcmp(avx2_word, scalar_word, sizeof avx2_word), 0);
    if (const int m = fast::fold_short_word<fast::ScalarBytes>(p, short_word)) {
      ASSERT_EQ(n, m);
      ASSERT_EQ(std::memcmp(avx2_word, short_word, sizeof short_word), 0);
    }
    long_words += n > 16;
  }
  EXPECT_GT(long_spans, 1000);
  EXPECT_GT(closed, 300);
  EXPECT_GT(with_operators, 1000);
  EXPECT_GT(long_words, 100);
}
#endif
#else
TEST(FastPathSpans, TheSse2AndScalarFormsAgreeOnRandomWindows) { GTEST_SKIP() << "built without SSE2"; }
#endif

// comment_end against the rule written out: the first line end, when no
// CR, Ctrl-Z or byte 255 comes before it; comments of every length around
// the sixteen bytes its vector loop takes, with the bytes anywhere in them.
TEST(FastPathComments, EndAtTheLineEndBeforeAnyByteThatTextModeChanges) {
  std::mt19937 rng(41);
  const char others[] = {'\r', static_cast<char>(kCtrlZ), static_cast<char>(kEndByte), '\n'};
  std::uniform_int_distribution<int> length(1, 70), kind(0, 9), other(0, 3);
  int ended = 0, refused = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text(static_cast<std::size_t>(length(rng)), 'x');
    text[0] = '#';
    for (std::size_t i = 1; i < text.size(); ++i) {
      const int k = kind(rng);
      if (k == 0 && round % 3 == 0) text[i] = others[other(rng)];
      else if (k < 3) text[i] = ' ';
    }
    if (round % 2 && text.size() > 1) text.back() = '\n';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* e = p + text.size();
    const unsigned char* expected = nullptr;
    for (const unsigned char* q = p; q < e; ++q) {
      if (*q == '\n') expected = q;
      if (*q == '\n' || *q == '\r' || *q == kCtrlZ || *q == kEndByte) break;
    }
    SCOPED_TRACE(testing::Message() << "comment of " << text.size() << " bytes, round " << round);
    ASSERT_EQ(fast::comment_end(p, e), expected);
    ended += expected != nullptr;
    refused += expected == nullptr;
  }
  EXPECT_GT(ended, 5000);
  EXPECT_GT(refused, 5000);
}

}  // namespace
}  // namespace ratfor
