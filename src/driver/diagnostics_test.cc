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

TEST(TranslateText, StatusIsZeroWithoutErrors) {
  TranslationResult clean = translate_text("x = 1\n");
  EXPECT_EQ(clean.output, "      x = 1\n");
  EXPECT_EQ(clean.diagnostics, "");
  EXPECT_EQ(clean.status, 0);
  TranslationResult warned = translate_text("23000 x = 1\n");
  EXPECT_EQ(warned.output, "23000 x = 1\n");
  EXPECT_EQ(warned.diagnostics, "error at line 1: \n      warning: possible label conflict.\n");
  EXPECT_EQ(warned.status, 0);  // a warning does not fail the run
  TranslationResult empty = translate_text("");
  EXPECT_EQ(empty.output, "");
  EXPECT_EQ(empty.status, 0);
}

// The bound the fuzz target sets: a run that writes too much stops at the
// report, or the KiB of output, that passes it, and says so; no bound, no
// stop.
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
  EXPECT_LT(r.output.size(), 2100u);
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
            "main.r:5: error: unexpected EOF.\n"
            "main.r:4: note: '{' opened here\n");
  EXPECT_EQ(t.status, 1);

  // Fatal errors too, and a run without reports stays silent.
  settings.include_dirs.clear();
  EXPECT_EQ(translate_text("x\ndefine 1X 2\n", settings).diagnostics, "main.r:2: error: non-alphanumeric name.\n");
  EXPECT_EQ(translate_text("x = 1\n", settings).diagnostics, "");
  fs::remove_all(dir);
}

// -w leaves warnings out, -Werror makes them errors; errors stay as they are.
TEST(Warnings, SuppressedOrMadeErrors) {
  const char source[] = "23000 x = 1\nelse y = 2\n";
  struct Case {
    bool gnu, suppress, as_errors;
    std::string reports;
    int status;
  };
  const Case cases[] = {
      {false, false, false, "error at line 1: \n      warning: possible label conflict.\n"
                            "error at line 2: \n      illegal else.\n", 1},
      {false, true, false, "error at line 2: \n      illegal else.\n", 1},
      {false, false, true, "error at line 1: \n      warning: possible label conflict.\n"
                           "error at line 2: \n      illegal else.\n", 1},
      {true, false, false, "p.r:1: warning: possible label conflict.\np.r:2: error: illegal else.\n", 1},
      {true, false, true, "p.r:1: error: possible label conflict.\np.r:2: error: illegal else.\n", 1},
      {true, true, true, "p.r:2: error: illegal else.\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gnu << c.suppress << c.as_errors);
    Settings settings;
    settings.source_name = "p.r";
    settings.gnu_diagnostics = c.gnu;
    settings.suppress_warnings = c.suppress;
    settings.warnings_are_errors = c.as_errors;
    TranslationResult t = translate_text(source, settings);
    EXPECT_EQ(t.diagnostics, c.reports);
    EXPECT_EQ(t.status, c.status);
    // The warning alone: it fails the run only under -Werror.
    TranslationResult w = translate_text("23000 x = 1\n", settings);
    EXPECT_EQ(w.status, c.as_errors && !c.suppress ? 1 : 0);
  }
}

// The end of input with statements open: a note, in the one-line form, for
// the innermost, in its own file and line; none in the two-line form.
TEST(OneLineReports, AnEndOfInputPointsAtTheInnermostOpenStatement) {
  Settings settings;
  settings.source_name = "p.r";
  settings.gnu_diagnostics = true;
  struct Case {
    std::string source, note;
  };
  const Case cases[] = {
      {"x = 1\nif (a) {\n  y = 2\n", "p.r:2: note: '{' opened here\n"},
      {"{\n  while (a)\n", "p.r:2: note: 'while' opened here\n"},
      {"if (a) x = 1\nelse\n", "p.r:2: note: 'else' opened here\n"},
      {"for (i = 1; i < 2; i = i + 1)\n", "p.r:1: note: 'for' opened here\n"},
      {"{\n\n  repeat\n", "p.r:3: note: 'repeat' opened here\n"},
      {"do i = 1, 2\n", "p.r:1: note: 'do' opened here\n"},
      {"if (a ==\n b)\n", "p.r:1: note: 'if' opened here\n"},
      {"10\n", "p.r:1: note: the statement label opened here\n"},
      {"switch (k)\n\n{\n case 1: x = 1\n", "p.r:1: note: 'switch' opened here\n"},
      {"switch (k) {\n case 1: {\n", "p.r:2: note: '{' opened here\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    TranslationResult t = translate_text(c.source, settings);
    const std::size_t at = t.diagnostics.find("unexpected EOF.\n");
    ASSERT_NE(at, std::string::npos) << t.diagnostics;
    EXPECT_EQ(t.diagnostics.substr(at + 16), c.note);
    Settings classic = settings;
    classic.gnu_diagnostics = false;
    EXPECT_EQ(translate_text(c.source, classic).diagnostics.find("note"), std::string::npos);
  }
}

// A failed include, in the one-line form: the file as named and why it did
// not open; a reason other than a missing file wins over the places that
// lack it. The two-line form keeps its message alone.
TEST(OneLineReports, AFailedIncludeNamesTheFileAndTheReason) {
  Settings settings;
  settings.source_name = "p.r";
  settings.gnu_diagnostics = true;
  settings.include_dirs = {"/nosuch-dir", "/"};
  const std::string long_name(70, 'n');
  struct Case {
    std::string source, reports;
  };
  const Case cases[] = {
      {"x = 1\ninclude nosuch.r\n", "p.r:2: error: can't open include: nosuch.r: No such file or directory\n"},
      {"include /tmp\n", "p.r:1: error: can't open include: /tmp: Is a directory\n"},
      {"include tmp\n", "p.r:1: error: can't open include: tmp: Is a directory\n"},
      {"include\n", "p.r:1: error: can't open include: no file named\n"},
      {"include " + long_name + "\n",
       "p.r:1: error: can't open include: " + long_name.substr(0, 62) + "...: the name is longer than 63 characters\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(translate_text(c.source, settings).diagnostics, c.reports);
    Settings classic = settings;
    classic.gnu_diagnostics = false;
    const std::string two_lines = translate_text(c.source, classic).diagnostics;
    EXPECT_EQ(two_lines.substr(two_lines.find('\n')), "\n      can't open include.\n");
  }
}

TEST(FileFailure, BothForms) {
  EXPECT_EQ(file_failure(false, "a.r", "cannot open", "No such file or directory"), "a.r: cannot open.\n");
  EXPECT_EQ(file_failure(true, "a.r", "cannot open", "No such file or directory"),
            "ratfor: a.r: cannot open: No such file or directory\n");
}

}  // namespace
}  // namespace ratfor
