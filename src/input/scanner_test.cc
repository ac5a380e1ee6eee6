// Token scanner: raw tokens, their kinds and texts, length limits and line counts.
#include "input/scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "context.h"
#include "driver/diagnostics.h"

namespace ratfor {
namespace {

using Tok = std::pair<std::string, int>;  // text, kind

const std::string kNl = "\n";
const std::string kEof = "\xff";
const std::string kMissingQuote = "error at line 1: \n      missing quote.\n";
const std::string kTooLong = "error at line 1: \n      token too long.\n";

// A scanner over a text held in memory, with its reports collected.
struct Scanner {
  explicit Scanner(std::string text) : source(std::move(text)), stream(source), cx(&stream) {
    diag.attach(cx);
    diag.text = &reports;
  }

  // Scans one token into a buffer of size n and checks that nothing was
  // written past its n bytes.
  Tok next(int n = kTokenSize) {
    char buf[kTokenSize + 16];
    std::memset(buf, '@', sizeof buf);
    int kind = scan_token(cx, buf, n);
    for (int i = n; i < static_cast<int>(sizeof buf); ++i)
      EXPECT_EQ(buf[i], '@') << "written past the buffer at " << i;
    return {std::string(buf), kind};
  }

  int64_t line() const { return cx.include.line_number[0]; }

  std::string source;
  std::string reports;
  InputStream stream;
  Context cx;
  Diagnostics diag;
};

struct Row {
  std::string source;
  std::vector<Tok> tokens;  // then END_OF_FILE, on every later call
  std::string reports = "";
  int64_t line = 1;         // the line count after the last token
};

std::string quoted(char q, const std::string& body) { return q + body + q; }

TEST(ScanToken, TokenTable) {
  const std::vector<Row> rows = {
      {"x_1$ = a.eq.b\n", {{"x_1$", WORD}, {" ", BLANK}, {"=", '='}, {" ", BLANK}, {"a.eq.b", WORD}, {kNl, NEWLINE}}, "", 2},
      {"3.14", {{"3", DIGIT}, {".", '.'}, {"14", DIGIT}}},
      {"007", {{"007", DIGIT}}},
      {"16%ff", {{"255", DIGIT}}},
      {"8%777", {{"511", DIGIT}}},
      {"2%102", {{"2", DIGIT}, {"2", DIGIT}}},
      {"37%5", {{"37", DIGIT}, {"%", '%'}, {"5", DIGIT}}},
      {"16%ffff", {{"-1", DIGIT}}},
      {"8%x", {{"0", DIGIT}, {"x", WORD}}},
      {"16%ff; y", {{"255", DIGIT}, {";", ';'}, {" ", BLANK}, {"y", WORD}}},
      {"x>=y", {{"x", WORD}, {".ge.", '>'}, {"y", WORD}}},
      {"a<>b", {{"a", WORD}, {".lt.", '<'}, {".gt.", '>'}, {"b", WORD}}},
      {"~done", {{".not.", '~'}, {"done", WORD}}},
      {"p!=q", {{"p", WORD}, {".ne.", '!'}, {"q", WORD}}},
      {"p&&q", {{"p", WORD}, {".and.", '&'}, {"q", WORD}}},
      {"a==b", {{"a", WORD}, {".eq.", '='}, {"b", WORD}}},
      {"'it''s'", {{"'it'", '\''}, {"'s'", '\''}}},
      {"'abc_\n   def'", {{"'abcdef'", '\''}}},  // the joined line is not counted
      {"'abc\n", {{"'abc'", '\''}, {kNl, NEWLINE}}, kMissingQuote, 2},
      {"x = 1   # note\n", {{"x", WORD}, {" ", BLANK}, {"=", '='}, {" ", BLANK}, {"1", DIGIT}, {kNl, NEWLINE}}, "", 2},
      {"\t \ty", {{" ", BLANK}, {"y", WORD}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("source: " + row.source);
    Scanner s(row.source);
    for (const Tok& t : row.tokens) EXPECT_EQ(s.next(), t);
    EXPECT_EQ(s.next(), Tok(kEof, END_OF_FILE));
    EXPECT_EQ(s.next(), Tok(kEof, END_OF_FILE));
    EXPECT_EQ(s.reports, row.reports);
    EXPECT_EQ(s.line(), row.line);
  }
}

TEST(ScanToken, FurtherCases) {
  const std::vector<Row> rows = {
      // every operator form
      {"> >= < <= ~ ~= ! != ^ ^= = == & &= | |= =>",
       {{".gt.", '>'}, {" ", BLANK}, {".ge.", '>'}, {" ", BLANK}, {".lt.", '<'}, {" ", BLANK},
        {".le.", '<'}, {" ", BLANK}, {".not.", '~'}, {" ", BLANK}, {".ne.", '~'}, {" ", BLANK},
        {".not.", '!'}, {" ", BLANK}, {".ne.", '!'}, {" ", BLANK}, {".not.", '^'}, {" ", BLANK},
        {".ne.", '^'}, {" ", BLANK}, {"=", '='}, {" ", BLANK}, {".eq.", '='}, {" ", BLANK},
        {".and.", '&'}, {" ", BLANK}, {".and.", '&'}, {" ", BLANK}, {".or.", '|'}, {" ", BLANK},
        {".or.", '|'}, {" ", BLANK}, {"=", '='}, {".gt.", '>'}}},
      // && and || are one operator each, with an = after them dropped; any
      // other pair stays two operators
      {"&& &&= || ||= &&& |& &| <>",
       {{".and.", '&'}, {" ", BLANK}, {".and.", '&'}, {" ", BLANK}, {".or.", '|'}, {" ", BLANK},
        {".or.", '|'}, {" ", BLANK}, {".and.", '&'}, {".and.", '&'}, {" ", BLANK}, {".or.", '|'},
        {".and.", '&'}, {" ", BLANK}, {".and.", '&'}, {".or.", '|'}, {" ", BLANK}, {".lt.", '<'},
        {".gt.", '>'}}},
      {"'a && b' # c || d\n", {{"'a && b'", '\''}, {kNl, NEWLINE}}, "", 2},
      // radix numbers
      {"16%0 36%zz 16%FF 10%99 16%",
       {{"0", DIGIT}, {" ", BLANK}, {"1295", DIGIT}, {" ", BLANK}, {"255", DIGIT}, {" ", BLANK},
        {"99", DIGIT}, {" ", BLANK}, {"0", DIGIT}}},
      {"16%8000", {{"-32768", DIGIT}}},
      {"0%1 1%1", {{"0", DIGIT}, {"%", '%'}, {"1", DIGIT}, {" ", BLANK}, {"1", DIGIT}, {"%", '%'}, {"1", DIGIT}}},
      {"2%1012", {{"5", DIGIT}, {"2", DIGIT}}},
      // the decimal value wraps at 16 bits before the radix is tested
      {"65538%11", {{"3", DIGIT}}},
      {"65552%fg", {{"15", DIGIT}, {"g", WORD}}},
      // the control byte 2 is a digit of value -46 (50 - 46 is radix 4); byte 1 is a letter
      {"5\x02%13", {{"7", DIGIT}}},
      {"\x01" "a\x01", {{"\x01" "a\x01", WORD}}},
      {"16%\x02", {{"0", DIGIT}, {"\x02", DIGIT}}},
      // comments
      {"# it's a comment\nx", {{kNl, NEWLINE}, {"x", WORD}}, "", 2},
      {"x # last line", {{"x", WORD}, {" ", BLANK}}},
      {"x# last line", {{"x", WORD}}},
      // text mode holds inside a comment: Ctrl-Z and 255 end the file there
      {"# a\x1a\nx", {{kEof, END_OF_FILE}}},
      {"# a\xff\nx", {{kEof, END_OF_FILE}}},
      {"  # a\x1a\nx", {{" ", BLANK}}},
      {"# a\r\nx", {{kNl, NEWLINE}, {"x", WORD}}, "", 2},
      {"# a\rb\nx", {{kNl, NEWLINE}, {"x", WORD}}, "", 2},
      {"  \x1a  x", {{" ", BLANK}}},
      {"  \r\n", {{kNl, NEWLINE}}, "", 2},
      {"  \r x", {{" ", BLANK}, {"\r", 13}, {" ", BLANK}, {"x", WORD}}},
      {"'a # b'", {{"'a # b'", '\''}}},
      {"  \n", {{kNl, NEWLINE}}, "", 2},
      {"x  ", {{"x", WORD}, {" ", BLANK}}},
      // strings
      {"\"it's\"", {{"\"it's\"", '"'}}},
      {"'a_'", {{"'a_'", '\''}}},
      {"'a__\nb'", {{"'a_b'", '\''}}},
      {"'ab_\n\n  \t'cd'", {{"'ab'cd'", '\''}}},  // the joined character is not a closing quote
      {"'abc", {{"'abc'", '\''}, {kNl, NEWLINE}}, kMissingQuote, 2},
      {std::string("'a\0b'", 5), {{"'a", '\''}}},  // a NUL ends the text
      // single characters
      {std::string("\0x", 2), {{"", 0}, {"x", WORD}}},
      {"a\rb\x0c(", {{"a", WORD}, {"\r", 13}, {"b", WORD}, {"\x0c", 12}, {"(", '('}}},
      {"\xc8\xfe", {{"\xc8", -56}, {"\xfe", -2}}},
      {"x\r\ny\n", {{"x", WORD}, {kNl, NEWLINE}, {"y", WORD}, {kNl, NEWLINE}}, "", 3},
      {"a\xff" "b", {{"a", WORD}}},
      {"a\x1a" "b", {{"a", WORD}}},
      {"", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("source: " + row.source);
    Scanner s(row.source);
    for (const Tok& t : row.tokens) EXPECT_EQ(s.next(), t);
    EXPECT_EQ(s.next(), Tok(kEof, END_OF_FILE));
    EXPECT_EQ(s.next(), Tok(kEof, END_OF_FILE));
    EXPECT_EQ(s.reports, row.reports);
    EXPECT_EQ(s.line(), row.line);
  }
}

TEST(ScanToken, WordsAndNumbersStopAtTwoLessThanTheBuffer) {
  const std::string w130(130, 'w');
  const std::string d130(130, '7');
  const std::vector<Row> rows = {
      {w130 + " ", {{w130, WORD}, {" ", BLANK}}},
      {w130 + "abcde", {{w130, WORD}, {"abcde", WORD}}},
      {w130 + "12345", {{w130, WORD}, {"12345", DIGIT}}},
      {w130 + ".b", {{w130, WORD}, {".", '.'}, {"b", WORD}}},
      {d130 + "1", {{d130, DIGIT}, {"1", DIGIT}}},
      {d130 + "x", {{d130, DIGIT}, {"x", WORD}}},
      // cut by the limit, a number looks for no radix: the '%' is a token
      {std::string(128, '0') + "16%ff", {{std::string(128, '0') + "16", DIGIT}, {"%", '%'}, {"ff", WORD}}},
      {std::string(127, '0') + "16%ff", {{"255", DIGIT}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("source of " + std::to_string(row.source.size()) + " characters");
    Scanner s(row.source);
    for (const Tok& t : row.tokens) EXPECT_EQ(s.next(), t);
    EXPECT_EQ(s.next(), Tok(kEof, END_OF_FILE));
    EXPECT_EQ(s.reports, "");
  }

  Scanner name(std::string(63, 'n') + "1");
  EXPECT_EQ(name.next(kNameSize), Tok(std::string(62, 'n'), WORD));
  EXPECT_EQ(name.next(kNameSize), Tok("n1", WORD));
}

TEST(ScanToken, StringsStopAtOneLessThanTheBuffer) {
  const std::string a129(129, 'a');
  const std::string cut = quoted('\'', a129);  // 131 characters: the longest string

  Scanner whole(quoted('\'', a129));
  EXPECT_EQ(whole.next(), Tok(cut, '\''));
  EXPECT_EQ(whole.next(), Tok(kEof, END_OF_FILE));
  EXPECT_EQ(whole.reports, "");

  // One character more: the 131st is replaced by the quote, and both reports.
  Scanner longer("'" + a129 + "b'");
  EXPECT_EQ(longer.next(), Tok(cut, '\''));
  EXPECT_EQ(longer.reports, kMissingQuote + kTooLong);
  EXPECT_EQ(longer.next(), Tok(kNl, NEWLINE));
  EXPECT_EQ(longer.line(), 2);

  // A line end or the end of input in the last place gives both reports too;
  // one place earlier, only the missing quote.
  for (const std::string& end : {std::string("\n"), std::string()}) {
    Scanner last("'" + a129 + end);
    EXPECT_EQ(last.next(), Tok(cut, '\''));
    EXPECT_EQ(last.reports, kMissingQuote + kTooLong);
    EXPECT_EQ(last.next(), Tok(kNl, NEWLINE));
    EXPECT_EQ(last.next(), Tok(kEof, END_OF_FILE));

    Scanner before("'" + std::string(128, 'a') + end);
    EXPECT_EQ(before.next(), Tok(quoted('\'', std::string(128, 'a')), '\''));
    EXPECT_EQ(before.reports, kMissingQuote);
    EXPECT_EQ(before.next(), Tok(kNl, NEWLINE));
    EXPECT_EQ(before.next(), Tok(kEof, END_OF_FILE));
  }

  // A join that brings the closing quote into the last place ends the string
  // there without a report; any other joined character there is cut.
  Scanner joined_quote("'" + a129 + "_\n  '");
  EXPECT_EQ(joined_quote.next(), Tok(cut, '\''));
  EXPECT_EQ(joined_quote.next(), Tok(kEof, END_OF_FILE));
  EXPECT_EQ(joined_quote.reports, "");
  EXPECT_EQ(joined_quote.line(), 1);

  Scanner joined_other("'" + a129 + "_\nb'");
  EXPECT_EQ(joined_other.next(), Tok(cut, '\''));
  EXPECT_EQ(joined_other.reports, kMissingQuote + kTooLong);
  EXPECT_EQ(joined_other.next(), Tok(kNl, NEWLINE));

  // An underscore in the last place that joins nothing is cut like any other
  // character; the character after it is read after the pushed-back line end.
  Scanner underscore("'" + a129 + "_x");
  EXPECT_EQ(underscore.next(), Tok(cut, '\''));
  EXPECT_EQ(underscore.reports, kMissingQuote + kTooLong);
  EXPECT_EQ(underscore.next(), Tok(kNl, NEWLINE));
  EXPECT_EQ(underscore.next(), Tok("x", WORD));

  // With a 64-byte buffer the longest string has 63 characters.
  const std::string n61(61, 'n');
  Scanner name(quoted('\'', n61));
  EXPECT_EQ(name.next(kNameSize), Tok(quoted('\'', n61), '\''));
  Scanner long_name(quoted('\'', n61 + "n"));
  EXPECT_EQ(long_name.next(kNameSize), Tok(quoted('\'', n61), '\''));
  EXPECT_EQ(long_name.reports, kMissingQuote + kTooLong);
}

TEST(ScanToken, CountsEveryNewlineTokenAtTheCurrentLevel) {
  Scanner s("a\n\n");
  s.next();
  s.next();
  EXPECT_EQ(s.line(), 2);
  // A line end pushed back is counted again when it is scanned again.
  s.cx.chars.push_back_char('\n');
  EXPECT_EQ(s.next(), Tok(kNl, NEWLINE));
  EXPECT_EQ(s.line(), 3);
  EXPECT_EQ(s.next(), Tok(kNl, NEWLINE));
  EXPECT_EQ(s.line(), 4);

  Scanner level("\n");
  level.cx.include.include_level = 2;
  level.cx.include.line_number[2] = 40;
  level.next();
  EXPECT_EQ(level.cx.include.line_number[2], 41);
  EXPECT_EQ(level.cx.include.line_number[0], 1);
}

TEST(ScanToken, ReadsPushedBackTextBeforeTheStream) {
  Scanner s("b;");
  s.cx.chars.push_back_string("16%ff a");
  EXPECT_EQ(s.next(), Tok("255", DIGIT));
  EXPECT_EQ(s.next(), Tok(" ", BLANK));
  // The word runs on from the pushed-back text into the stream.
  EXPECT_EQ(s.next(), Tok("ab", WORD));
  EXPECT_EQ(s.next(), Tok(";", ';'));
  EXPECT_EQ(s.next(), Tok(kEof, END_OF_FILE));

  // The end of input pushed back is scanned as the end of input, before the stream.
  Scanner e("x");
  e.cx.chars.push_back_char(END_OF_FILE);
  EXPECT_EQ(e.next(), Tok(kEof, END_OF_FILE));
  EXPECT_EQ(e.next(), Tok("x", WORD));
}

// Scans a whole source, token by token, with the reports and line counts.
std::vector<std::string> scan_all(InputStream& stream) {
  Context cx(&stream);
  std::string reports;
  Diagnostics diag;
  diag.attach(cx);
  diag.text = &reports;
  std::vector<std::string> out;
  char buf[kTokenSize];
  for (int kind = 0; kind != END_OF_FILE;) {
    kind = scan_token(cx, buf, kTokenSize);
    out.push_back(std::to_string(kind) + ":" + buf + "@" + std::to_string(cx.include.line_number[0]));
    if (out.size() > 100000) break;
  }
  out.push_back(reports);
  return out;
}

// A file is read in large blocks; whatever falls on a block boundary (a CR LF
// pair, a word, a string join, an operator) scans as it does from memory.
TEST(ScanToken, FileAndMemoryAgreeAcrossBufferBoundaries) {
  std::string body = "x = 'ab_\n  cd' + 16%ff >= a.b_c\r\nz\r\r\n  # c\n&= 007 'open\n\t\x01q\x02 ~= end\n";
  body.append(135, 'w').append(" '").append(130, 's').append("' ").append(132, '9').append("# \r\x1a");
  const std::size_t boundary = 64 * 1024;
  for (std::size_t k = 0; k <= body.size() + 1; ++k) {
    SCOPED_TRACE("body starts " + std::to_string(k) + " bytes before a 64 KiB boundary");
    std::string text(1, '#');
    text.append(boundary - k - 2, 'p');
    text += "\n" + body + "\x1a" "tail";
    InputStream memory(text);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    InputStream file(f);
    EXPECT_EQ(scan_all(file), scan_all(memory));
  }
}

TEST(ScanRelational, ReturnsTheIndexOfTheLastCharacter) {
  struct Case {
    const char* source;  // the operator character, then what follows it
    const char* text;
    int last;
    const char* rest;  // what is left to read
  };
  const Case cases[] = {
      {">=x", ".ge.", 3, "x"}, {">x", ".gt.", 3, "x"},   {"<=", ".le.", 3, ""},
      {"~x", ".not.", 4, "x"}, {"!=", ".ne.", 3, ""},    {"&=x", ".and.", 4, "x"},
      {"&&", ".and.", 4, ""},  {"|=", ".or.", 3, ""},    {"=x", "=", 0, "x"},
      {"&&=x", ".and.", 4, "x"}, {"||\n", ".or.", 3, "\n"}, {"|||", ".or.", 3, "|"},
      {"==", ".eq.", 3, ""},   {"^\n", ".not.", 4, "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Scanner s(c.source + 1);
    char buf[kTokenSize];
    buf[0] = c.source[0];
    EXPECT_EQ(scan_relational(s.cx, buf), c.last);
    EXPECT_STREQ(buf, c.text);
    std::string rest;
    char ch;
    while (s.cx.chars.get_char(&ch) != END_OF_FILE) rest += ch;
    EXPECT_EQ(rest, c.rest);
  }
}

}  // namespace
}  // namespace ratfor
