// An include file whose last line has no line end reads exactly as the same
// file with one: the same Fortran, the same reports with the same line
// numbers and names, the same status. Each pair is translated in-process
// from a temporary directory that holds the include file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "driver/translator.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

class IncludeEnd : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = ratfor_test::fresh_dir("include_end");
    old_cwd_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
  }

  static void write(const std::string& name, const std::string& text) { ratfor_test::write_file(name, text); }

  fs::path dir_, old_cwd_;
};

// `main` includes inc.r, then goes on with statements whose reports show the
// line numbers after it.
TEST_F(IncludeEnd, ALastLineWithoutALineEndReadsAsOneWithIt) {
  struct Case {
    const char* without;  // inc.r as it ends
    const char* with;     // inc.r with its last line ended
  };
  const Case cases[] = {
      {"x = 1", "x = 1\n"},
      {"x = 1 # note", "x = 1 # note\n"},
      {"x = 1\n# note", "x = 1\n# note\n"},
      {"x = 1   ", "x = 1   \n"},
      {"23001 x = 1", "23001 x = 1\n"},
      {"x = (a", "x = (a\n"},
      {"x = a +", "x = a +\n"},
      {"call f(a, _", "call f(a, _\n"},
      {"s = 'abc", "s = 'abc\n"},
      {"s = 'abc_", "s = 'abc_\n"},
      {"for (i = 1; i < n; i = i +", "for (i = 1; i < n; i = i +\n"},
      {"for (i = 1; i <", "for (i = 1; i <\n"},
      {"if (a", "if (a\n"},
      {"if (a)", "if (a)\n"},
      {"while (a) {", "while (a) {\n"},
      {"integer function", "integer function\n"},
      {"integer function f", "integer function f\n"},
      {"define X 7", "define X 7\n"},
      {"define X", "define X\n"},
      {"string s 'ab'", "string s 'ab'\n"},
      {"string s", "string s\n"},
      {"10", "10\n"},
      {"break", "break\n"},
      {"return(v", "return(v\n"},
      {"include inner.r", "include inner.r\n"},
      {"include nosuch.r", "include nosuch.r\n"},
      {"include 'common.inc'", "include 'common.inc'\n"},
      {"x = 1\x1a", "x = 1\n\x1a"},
      {"x = 1\xff" "y = 2\n", "x = 1\n"},
  };
  const std::string main_source =
      "include inc.r\n"
      "y = 2 + X\n"
      "23101 w = 1\n"
      "if (b) z = (3\n"
      "23102 w = 2\n";
  write("inner.r", "23201 n = 1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.without);
    write("inc.r", c.with);
    ratfor::TranslationResult want = ratfor::translate_text(main_source);
    write("inc.r", c.without);
    ratfor::TranslationResult got = ratfor::translate_text(main_source);
    EXPECT_EQ(got.output, want.output);
    EXPECT_EQ(got.diagnostics, want.diagnostics);
    EXPECT_EQ(got.status, want.status);
  }
}

// Includes nested three deep, none of them with a last line end.
TEST_F(IncludeEnd, NestedIncludesEachWithoutALastLineEnd) {
  const std::string main_source = "include a.r\ny = 1\n23101 w = 1\n";
  write("a.r", "23102 a = 1\ninclude b.r");
  write("b.r", "include c.r");
  write("c.r", "23103 c = 1 # last");
  ratfor::TranslationResult got = ratfor::translate_text(main_source);
  EXPECT_EQ(got.output,
            "23102 a = 1\n"
            "23103 c = 1\n"
            "      y = 1\n"
            "23101 w = 1\n");
  EXPECT_EQ(got.diagnostics,
            "error at line 1 in  a.r: \n      warning: possible label conflict.\n"
            "error at line 1 in  c.r: \n      warning: possible label conflict.\n"
            "error at line 3: \n      warning: possible label conflict.\n");
}

}  // namespace
