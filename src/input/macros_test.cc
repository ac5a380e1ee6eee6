// Define statements: whether read straight from the buffer or by getdef, a
// statement gives the same definitions, reports and line numbers, wherever
// the 64 KiB edge of a file's buffer falls in it.
#include "input/macros.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "driver/translator.h"

namespace ratfor {
namespace {

struct FileRun {
  std::string output, reports;
  int status = 0;
};

std::string contents(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  return text;
}

// Translates `source` from a file, as a user runs it.
FileRun translate_file(const std::string& dir, const std::string& source, bool fast) {
  const std::string in = dir + "/in.r";
  std::FILE* f = std::fopen(in.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  std::fwrite(source.data(), 1, source.size(), f);
  std::fclose(f);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const char* argv[] = {"ratfor", in.c_str()};
  Settings settings;
  settings.fast_paths = fast;
  FileRun r;
  r.status = run_command_line(2, argv, out, err, settings);
  r.output = contents(out);
  r.reports = contents(err);
  std::fclose(out);
  std::fclose(err);
  return r;
}

TEST(DefineStatements, ReadAlikeWhereverTheBufferEnds) {
  char dir[] = "/tmp/ratfor_macros_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  // Every form the straight reader takes, and some it leaves to getdef,
  // with a report after them to show the line count.
  const std::string statements =
      "define  N1\t8%17 + 1\n"
      "DEFINE N2 Abc # comment\n"
      "define(P1, (a+\n(b)))\n"
      "define ( P2 ,x)y = P2\n"
      "define N3 >= 2\n"
      "x = N1 + N2 + P1\n"
      "if (a N3) b = 'c\n";
  constexpr std::size_t kBuffer = 64 * 1024;
  for (std::size_t before = kBuffer - statements.size() - 2; before <= kBuffer + 1; ++before) {
    // A comment line of `before` bytes, its line end among them, and the statements.
    std::string source(before, 'c');
    source.front() = '#';
    source.back() = '\n';
    source.append(statements);
    const FileRun fast = translate_file(dir, source, true);
    const FileRun reference = translate_file(dir, source, false);
    ASSERT_EQ(fast.output, reference.output) << before;
    ASSERT_EQ(fast.reports, reference.reports) << before;
    ASSERT_EQ(fast.status, reference.status) << before;
    ASSERT_NE(fast.output.find("x = 15 + 1 + abc +  (a+(b))"), std::string::npos) << fast.output;
    ASSERT_NE(fast.reports.find("error at line 9: \n      missing quote."), std::string::npos) << fast.reports;
  }
  std::remove((std::string(dir) + "/in.r").c_str());
  rmdir(dir);
}

}  // namespace
}  // namespace ratfor
