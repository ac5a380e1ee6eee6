// Character source: text-mode reading and the push-back stack.
#include "input/chars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "context.h"
#include "driver/diagnostics.h"

namespace ratfor {
namespace {

// Every character of `s` until the end of input, as read by get().
std::string read_all(InputStream& s) {
  std::string out;
  for (int c; (c = s.get()) != END_OF_FILE;) out += static_cast<char>(c);
  return out;
}

// A stream over a temporary file holding `text`.
InputStream file_stream(const std::string& text) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return InputStream(f);
}

TEST(InputStream, ReadsTextMode) {
  std::string text("a\r\nb\rc", 6);
  InputStream s(text);
  EXPECT_EQ(s.get(), 'a');
  EXPECT_EQ(s.get(), '\n');
  EXPECT_EQ(s.get(), 'b');
  EXPECT_EQ(s.get(), '\r');
  EXPECT_EQ(s.get(), 'c');
  EXPECT_EQ(s.get(), END_OF_FILE);
  EXPECT_EQ(s.get(), END_OF_FILE);
}

TEST(InputStream, CtrlZAndByte255EndTheFileForGood) {
  struct Case {
    std::string text;
    std::string read;
  };
  const Case cases[] = {
      {"A\xff" "B", "A"},
      {"A\x1a" "B\n", "A"},
      {"\x1a", ""},
      {"ab\r", "ab\r"},
      {"\r\r\n\n\r", "\r\n\n\r"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\x80\xfe", "\x80\xfe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    InputStream memory(c.text);
    EXPECT_EQ(read_all(memory), c.read);
    EXPECT_EQ(memory.get(), END_OF_FILE);
    InputStream file = file_stream(c.text);
    EXPECT_EQ(read_all(file), c.read);
    EXPECT_EQ(file.get(), END_OF_FILE);
  }
}

TEST(InputStream, TextModeHoldsAcrossFileBlocks) {
  // A CR LF pair, a lone CR and a Ctrl-Z each split by a 64 KiB block boundary.
  const std::string pad(64 * 1024 - 1, 'x');
  InputStream crlf = file_stream(pad + "\r\ny");
  EXPECT_EQ(read_all(crlf), pad + "\ny");
  InputStream cr = file_stream(pad + "\ry");
  EXPECT_EQ(read_all(cr), pad + "\ry");
  InputStream cr_last = file_stream(pad + "\r");
  EXPECT_EQ(read_all(cr_last), pad + "\r");
  InputStream ctrl_z = file_stream(pad + "y\x1a" "z");
  EXPECT_EQ(read_all(ctrl_z), pad + "y");
  EXPECT_EQ(ctrl_z.get(), END_OF_FILE);
}

TEST(InputStream, AnIncludeStreamEndsWithALineEnd) {
  // Whatever ends the text, a last line without a line end gets one, once;
  // an empty text has no last line. The block cases put the last byte and
  // the end in different 64 KiB blocks.
  const std::string block(64 * 1024, 'x');
  struct Case {
    std::string text;
    std::string read;
  };
  const Case cases[] = {
      {"x = 1", "x = 1\n"},
      {"x = 1\n", "x = 1\n"},
      {"x\r\n", "x\n"},
      {"x\r", "x\r\n"},
      {"# note", "# note\n"},
      {"", ""},
      {"\x1a" "abc", ""},
      {"ab\x1a" "c\n", "ab\n"},
      {"ab\n\xff" "c", "ab\n"},
      {block, block + "\n"},
      {block + "\x1a", block + "\n"},
      {block.substr(1) + "\n\x1a", block.substr(1) + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 10));
    InputStream plain(c.text);
    plain.end_with_line_end();
    EXPECT_EQ(read_all(plain), c.read);
    EXPECT_EQ(plain.get(), END_OF_FILE);
    InputStream file = file_stream(c.text);
    file.end_with_line_end();
    EXPECT_EQ(read_all(file), c.read);
    EXPECT_EQ(file.get(), END_OF_FILE);
  }
  // The supplied line end counts as a character read.
  InputStream counted(std::string_view("x = 1"));
  counted.end_with_line_end();
  read_all(counted);
  EXPECT_EQ(counted.consumed(), 6u);
  // Without it, the last line ends with the text.
  InputStream main_source(std::string_view("x = 1"));
  EXPECT_EQ(read_all(main_source), "x = 1");
}

// A file whose reads give `text` and then fail with EIO, as a failing disk's do.
std::FILE* failing_file(const std::string& text) {
  struct Cookie {
    std::string text;
    std::size_t at = 0;
  };
  cookie_io_functions_t io = {};
  io.read = [](void* c, char* buf, std::size_t size) -> ssize_t {
    Cookie& k = *static_cast<Cookie*>(c);
    if (k.at == k.text.size()) {
      errno = EIO;
      return -1;
    }
    std::size_t n = std::min(size, k.text.size() - k.at);
    std::memcpy(buf, k.text.data() + k.at, n);
    k.at += n;
    return static_cast<ssize_t>(n);
  };
  io.close = [](void* c) {
    delete static_cast<Cookie*>(c);
    return 0;
  };
  return fopencookie(new Cookie{text}, "r", io);
}

// The read errors reported to it.
struct ReadErrors final : CharReporter {
  [[noreturn]] void fatal_error(const char*) override { throw FatalExit{}; }
  void read_error(int error) override { errors.push_back(error); }
  std::vector<int> errors;
};

// A read that fails ends the stream where it failed, as its end would (an
// include stream still gets its last line end), and is reported once, however
// often the stream is read after it.
TEST(InputStream, AReadErrorEndsTheStreamAndIsReportedOnce) {
  struct Case {
    std::string text;
    bool include;
    std::string read;
  };
  const Case cases[] = {
      {"", false, ""},
      {"x = 1\ny", false, "x = 1\ny"},
      {"ab\r", false, "ab\r"},  // the failure comes where a line feed may follow
      {"x = 1", true, "x = 1\n"},
      {std::string(64 * 1024 + 3, 'x'), false, std::string(64 * 1024 + 3, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 10));
    std::FILE* f = failing_file(c.text);
    ASSERT_NE(f, nullptr);
    InputStream s(f);
    if (c.include) s.end_with_line_end();
    ReadErrors reports;
    s.report_to(&reports);
    EXPECT_EQ(read_all(s), c.read);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.get(), END_OF_FILE);
    EXPECT_EQ(reports.errors, std::vector<int>{EIO});
  }
  // A file that ends is no error.
  InputStream fine = file_stream("x = 1\n");
  ReadErrors none;
  fine.report_to(&none);
  EXPECT_EQ(read_all(fine), "x = 1\n");
  EXPECT_TRUE(none.errors.empty());
}

TEST(InputStream, OpenRefusesMissingFilesAndDirectories) {
  EXPECT_EQ(InputStream::open("/nonexistent/ratfor/source.r"), nullptr);
  EXPECT_EQ(InputStream::open("/"), nullptr);
}

TEST(CharSource, PushedBackStringComesFirst) {
  InputStream s("z");
  Context cx(&s);
  cx.chars.push_back_string("abc");
  char c;
  EXPECT_EQ(cx.chars.get_char(&c), 'a');
  EXPECT_EQ(cx.chars.get_char(&c), 'b');
  EXPECT_EQ(cx.chars.get_char(&c), 'c');
  EXPECT_EQ(cx.chars.get_char(&c), 'z');
}

TEST(CharSource, PushedBackCharactersComeBackLastFirst) {
  InputStream s("");
  Context cx(&s);
  cx.chars.push_back_string("");
  cx.chars.push_back_char('x');
  cx.chars.push_back_char('y');
  char c = 0;
  EXPECT_EQ(cx.chars.get_char(&c), 'y');
  EXPECT_EQ(c, 'y');
  EXPECT_EQ(cx.chars.get_char(&c), 'x');
  EXPECT_EQ(cx.chars.get_char(&c), END_OF_FILE);
  EXPECT_EQ(c, '\xff');
  EXPECT_EQ(cx.chars.get_char(&c), END_OF_FILE);
}

TEST(CharSource, EndOfInputAndHighBytesSurviveAPushBack) {
  InputStream s("q");
  Context cx(&s);
  char c = 0;
  cx.chars.push_back_char(END_OF_FILE);
  cx.chars.push_back_char(-56);  // the byte 200
  EXPECT_EQ(cx.chars.get_char(&c), -56);
  EXPECT_EQ(c, '\xc8');
  EXPECT_EQ(cx.chars.get_char(&c), END_OF_FILE);
  EXPECT_EQ(c, '\xff');
  EXPECT_EQ(cx.chars.get_char(&c), 'q');
}

TEST(CharSource, ThreeHundredCharactersFitAndOneMoreEndsTheRun) {
  InputStream s("");
  Context cx(&s);
  std::string reports;
  Diagnostics diag;
  diag.attach(cx);
  diag.text = &reports;
  for (int i = 0; i < CharSource::kPushbackSize; ++i) cx.chars.push_back_char('a' + i % 26);
  EXPECT_EQ(reports, "");
  EXPECT_THROW(cx.chars.push_back_char('!'), FatalExit);
  EXPECT_EQ(reports, "error at line 1: \n      too many characters pushed back.\n");
  // The character is not stored: the 300 come back, last first, then the end.
  char r;
  for (int i = CharSource::kPushbackSize - 1; i >= 0; --i) ASSERT_EQ(cx.chars.get_char(&r), 'a' + i % 26) << i;
  EXPECT_EQ(cx.chars.get_char(&r), END_OF_FILE);

  // A read makes room for exactly one more.
  InputStream s2("");
  Context cx2(&s2);
  std::string reports2;
  Diagnostics diag2;
  diag2.attach(cx2);
  diag2.text = &reports2;
  for (int i = 0; i < CharSource::kPushbackSize; ++i) cx2.chars.push_back_char('a');
  char c;
  cx2.chars.get_char(&c);
  cx2.chars.push_back_char('b');
  EXPECT_EQ(cx2.chars.get_char(&c), 'b');
  EXPECT_EQ(reports2, "");
}

// A character pushed back right after the stream delivered it is read again
// from the stream's buffer, but it counts as pushed back all the same: in the
// order of reading, and against the 300 places of the stack.
TEST(CharSource, TheByteJustReadPushedBackCountsAsPushedBack) {
  InputStream s("abc");
  Context cx(&s);
  std::string reports;
  Diagnostics diag;
  diag.attach(cx);
  diag.text = &reports;
  char c;
  EXPECT_EQ(cx.chars.get_char(&c), 'a');
  EXPECT_EQ(cx.chars.get_char(&c), 'b');
  cx.chars.push_back_char('b');
  cx.chars.push_back_string("xy");
  std::string read;
  for (int i = 0; i < 5; ++i) read += static_cast<char>(cx.chars.get_char(&c));
  EXPECT_EQ(read, "xybc\xff");

  InputStream t("abc");
  Context cxt(&t);
  Diagnostics diagt;
  diagt.attach(cxt);
  diagt.text = &reports;
  cxt.chars.get_char(&c);
  cxt.chars.push_back_char('a');
  for (int i = 1; i < CharSource::kPushbackSize; ++i) cxt.chars.push_back_char('p');
  EXPECT_EQ(reports, "");
  EXPECT_THROW(cxt.chars.push_back_char('!'), FatalExit);
  EXPECT_EQ(reports, "error at line 1: \n      too many characters pushed back.\n");
}

// A text pushed back whole reads, and counts as read, exactly as its
// characters pushed one at a time, last first: whether the stream has just
// delivered its last character or another, and on an empty stack or not.
// Near the stack's 300 places, it fills them and ends the run at the same
// character, the byte stepped back over counted among them.
TEST(CharSource, ATextPushedBackWholeReadsAsItsCharacters) {
  const std::string full(CharSource::kPushbackSize - 1, 'z');
  const std::string texts[] = {"", "c", "bc", "xc", "abc", "hello world c", full, full + "c", full + "zc"};
  for (const std::string& t : texts) {
    const char* text = t.c_str();
    for (int before = 0; before < 3; ++before) {
      std::string got[2];
      uint64_t counted[2] = {};
      bool ended[2] = {};
      for (int whole = 0; whole < 2; ++whole) {
        InputStream s("abcdef");
        Context cx(&s);
        std::string reports;
        Diagnostics diag;
        diag.attach(cx);
        diag.text = &reports;
        char c;
        cx.chars.get_char(&c);
        cx.chars.get_char(&c);
        cx.chars.get_char(&c);  // 'c', which the texts mostly end with
        if (before == 1) cx.chars.push_back_char('c');
        if (before == 2) cx.chars.push_back_string("pq");
        const std::size_t n = std::strlen(text);
        try {
          if (whole) {
            cx.chars.push_back_text(text, n);
          } else {
            for (std::size_t i = n; i > 0; --i) cx.chars.push_back_char(text[i - 1]);
          }
        } catch (const FatalExit&) {
          ended[whole] = true;
        }
        counted[whole] = cx.chars.chars_read();
        for (int k; (k = cx.chars.get_char(&c)) != END_OF_FILE;) got[whole] += static_cast<char>(k);
      }
      EXPECT_EQ(got[1], got[0]) << text << " " << before;
      EXPECT_EQ(counted[1], counted[0]) << text << " " << before;
      EXPECT_EQ(ended[1], ended[0]) << text << " " << before;
    }
  }
}

TEST(CharSource, SkipBlanksPushesBackWhatEndsThem) {
  InputStream s(" \t \tx");
  Context cx(&s);
  cx.chars.skip_blanks();
  char c;
  EXPECT_EQ(cx.chars.get_char(&c), 'x');

  // At the end of input the end itself is pushed back.
  InputStream e("  \t");
  Context cxe(&e);
  cxe.chars.skip_blanks();
  c = 0;
  EXPECT_EQ(cxe.chars.get_char(&c), END_OF_FILE);
  EXPECT_EQ(c, '\xff');

  // A line end is not a blank.
  InputStream n(" \n ");
  Context cxn(&n);
  cxn.chars.skip_blanks();
  EXPECT_EQ(cxn.chars.get_char(&c), '\n');
}

TEST(CharClass, LettersDigitsAndEverythingElse) {
  for (int c : {97, 122, 65, 90, 1}) EXPECT_EQ(char_class(c), LETTER) << c;
  for (int c : {48, 57, 2}) EXPECT_EQ(char_class(c), DIGIT) << c;
  for (int c : {47, 58, 64, 91, 96, 123, 95, 0, 3, 32}) EXPECT_EQ(char_class(c), c) << c;
  EXPECT_EQ(char_class(200), -56);
  EXPECT_EQ(char_class(-56), -56);
  EXPECT_EQ(char_class(255), -1);
  EXPECT_EQ(char_class(256 + 'a'), LETTER);  // only the low 8 bits count
}

}  // namespace
}  // namespace ratfor
