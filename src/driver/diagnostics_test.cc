// Diagnostics: the two-line report, the line it names, and int_to_text.
#include "driver/diagnostics.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "context.h"
#include "driver/translator.h"

namespace ratfor {
namespace {

struct Reports {
  Reports() : stream(""), cx(&stream) {
    diag.attach(cx);
    diag.text = &text;
  }
  InputStream stream;
  Context cx;
  Diagnostics diag;
  std::string text;
};

TEST(SyntaxError, WritesTwoLinesAndTranslationGoesOn) {
  Reports r;
  EXPECT_FALSE(r.diag.any);
  r.diag.syntax_error("illegal else.");
  EXPECT_EQ(r.text, "error at line 1: \n      illegal else.\n");
  EXPECT_TRUE(r.diag.any);

  r.cx.include.line_number[0] = 12;
  r.diag.syntax_error("warning: possible label conflict.");
  EXPECT_EQ(r.text,
            "error at line 1: \n      illegal else.\n"
            "error at line 12: \n      warning: possible label conflict.\n");
}

TEST(SyntaxError, NamesTheMainSourcesLineOnceItHasEnded) {
  Reports r;
  r.cx.include.line_number[0] = 7;
  r.cx.include.include_level = -1;
  r.diag.syntax_error("unexpected EOF.");
  EXPECT_EQ(r.text, "error at line 7: \n      unexpected EOF.\n");
}

TEST(SyntaxError, LineNumbersAreNotCutTo16Bits) {
  Reports r;
  r.cx.include.line_number[0] = 70000;
  r.diag.syntax_error("unbalanced parentheses.");
  EXPECT_EQ(r.text, "error at line 70000: \n      unbalanced parentheses.\n");
}

TEST(SyntaxError, GoesToTheStreamAndTheTextAlike) {
  Reports r;
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  r.diag.file = f;
  r.diag.syntax_error("missing quote.");
  std::rewind(f);
  char buf[100] = {};
  std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), r.text);
  EXPECT_EQ(r.text, "error at line 1: \n      missing quote.\n");
}

TEST(FatalError, ReportsThenEndsTheTranslation) {
  Reports r;
  r.cx.include.line_number[0] = 3;
  EXPECT_THROW(r.diag.fatal_error("definition too long."), FatalExit);
  EXPECT_EQ(r.text, "error at line 3: \n      definition too long.\n");
  EXPECT_TRUE(r.diag.any);
}

TEST(FatalError, KeepsTheLinesWrittenSoFar) {
  TranslationResult t = translate_text("x = 1\ny = 2\ndefine(X 1)\nz = 3\n");
  EXPECT_EQ(t.output, "      x = 1\n      y = 2\n");
  EXPECT_EQ(t.diagnostics, "error at line 3: \n      missing comma in define.\n");
  EXPECT_EQ(t.status, 1);
}

TEST(TranslateText, StatusIsZeroOnlyWithoutReports) {
  TranslationResult clean = translate_text("x = 1\n");
  EXPECT_EQ(clean.output, "      x = 1\n");
  EXPECT_EQ(clean.diagnostics, "");
  EXPECT_EQ(clean.status, 0);
  TranslationResult warned = translate_text("23000 x = 1\n");
  EXPECT_EQ(warned.output, "23000 x = 1\n");
  EXPECT_EQ(warned.diagnostics, "error at line 1: \n      warning: possible label conflict.\n");
  EXPECT_EQ(warned.status, 1);
  TranslationResult empty = translate_text("");
  EXPECT_EQ(empty.output, "");
  EXPECT_EQ(empty.status, 0);
}

// The bound the fuzz target sets: a run that writes too much stops at the
// report or output block that passes it, and says so; no bound, no stop.
TEST(StopAfterBytes, StopsARunThatWritesTooMuch) {
  std::string many_reports;
  for (int i = 0; i < 2000; ++i) many_reports += "x = 1)\n";
  Settings bounded;
  bounded.stop_after_bytes = 1000;
  TranslationResult r = translate_text(many_reports, bounded);
  TranslationResult all = translate_text(many_reports);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.status, 1);
  EXPECT_GT(r.diagnostics.size(), 1000u);
  EXPECT_LT(r.diagnostics.size(), 1100u);
  EXPECT_EQ(all.diagnostics.compare(0, r.diagnostics.size(), r.diagnostics), 0);
  EXPECT_FALSE(all.stopped);
  EXPECT_GT(all.diagnostics.size(), 50000u);

  std::string many_lines;
  for (int i = 0; i < 20000; ++i) many_lines += "x = 1\n";
  r = translate_text(many_lines, bounded);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.status, 0);
  EXPECT_GT(r.output.size(), 1000u);
  EXPECT_LT(r.output.size(), 128u * 1024);
  EXPECT_EQ(translate_text(many_lines).output.size(), 20000u * 12);
}

TEST(OneLineReports, NameTheFileOfTheLine) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("ratfor_gnu_" + std::to_string(::getpid()));
  fs::create_directories(dir / "inc");
  std::ofstream(dir / "inc" / "defs.r") << "x = (1\n";
  Settings settings;
  settings.gnu_diagnostics = true;
  settings.source_name = "main.r";
  settings.include_dirs = {(dir / "inc").string()};
  TranslationResult t = translate_text("23000 y = 1\ninclude defs.r\nelse\n{\n", settings);
  EXPECT_EQ(t.diagnostics,
            "main.r:1: warning: possible label conflict.\n" +
            (dir / "inc" / "defs.r").string() + ":2: error: unbalanced parentheses.\n"
            "main.r:3: error: illegal else.\n"
            "main.r:5: error: unexpected EOF.\n");
  EXPECT_EQ(t.status, 1);

  // Fatal errors too, and a run without reports stays silent.
  settings.include_dirs.clear();
  EXPECT_EQ(translate_text("x\ndefine 1X 2\n", settings).diagnostics, "main.r:2: error: non-alphanumeric name.\n");
  EXPECT_EQ(translate_text("x = 1\n", settings).diagnostics, "");
  fs::remove_all(dir);
}

TEST(FileFailure, BothForms) {
  EXPECT_EQ(file_failure(false, "a.r", "cannot open", "No such file or directory"), "a.r: cannot open.\n");
  EXPECT_EQ(file_failure(true, "a.r", "cannot open", "No such file or directory"),
            "ratfor: a.r: cannot open: No such file or directory\n");
}

}  // namespace
}  // namespace ratfor
