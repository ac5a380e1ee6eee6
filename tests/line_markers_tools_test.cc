// Line markers as users meet them: gfortran's messages about translated
// Fortran name the Ratfor file and line, and gdb stops at a breakpoint set at
// a Ratfor line, in the main source and in an include file, and shows that
// line's text. The sources, the include files and the Fortran are real files
// in a directory of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using ratfor_test::write_file;

// Runs a shell command; returns its exit status and leaves what it wrote to
// both streams in `output`.
int run(const std::string& command, std::string* output) {
  output->clear();
  std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output->append(buf, n);
  return ::pclose(p);
}

// A directory with the Ratfor sources of one test; prog.r is translated by
// `ratfor --line-markers prog.r prog.f` in the directory, as a user runs it.
class Project : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = ratfor_test::fresh_dir("markers_tools_" + ratfor_test::current_test_name());
  }
  void TearDown() override { fs::remove_all(dir_); }

  void add(const std::string& name, const std::string& text) { write_file(dir_ / name, text); }

  void translate(const std::string& source) {
    add("prog.r", source);
    std::string reports;
    int status = run("cd '" + dir_.string() + "' && '" RATFOR_BINARY "' --line-markers prog.r prog.f", &reports);
    ASSERT_EQ(status, 0) << reports;
    ASSERT_EQ(reports, "");
  }

  // gfortran on prog.f, run in the directory, with `options`.
  int gfortran(const std::string& options, std::string* output) {
    return run("cd '" + dir_.string() + "' && gfortran -std=legacy -ffixed-form " + options + " prog.f", output);
  }

  fs::path dir_;
};

TEST_F(Project, CompilerMessagesNameRatforLines) {
  add("decl.inc", "      integer total\n");
  add("inc/oops.r", "# a second fault\nif (total > 0)\n  goto 88\n");
  translate(
      "      program bad\n"
      "      include 'decl.inc'\n"
      "      integer i\n"
      "      for (i = 1; i <= 3; i = i + 1)\n"
      "        total = total + i\n"
      "      goto 77\n"
      "      include inc/oops.r\n"
      "      end\n");
  std::string out;
  EXPECT_NE(gfortran("-fsyntax-only -fdiagnostics-plain-output", &out), 0);
  EXPECT_EQ(out,
            "prog.r:6:72: Error: Label 77 referenced at (1) is never defined\n"
            "inc/oops.r:3:72: Error: Label 88 referenced at (1) is never defined\n");
}

TEST_F(Project, DebuggerStopsAtRatforLines) {
  add("decl.inc", "      integer total\n");
  add("inc/loop.r",
      "# adds k, k-1, ..., 1 to the total\n"
      "while (k > 0) {\n"
      "  total = total + k\n"
      "  k = k - 1\n"
      "  }\n");
  translate(
      "# sums of sums, with a loop kept in an include file\n"
      "define(N,4)\n"
      "define(EOS,0)\n"
      "      program sums\n"
      "      include 'decl.inc'\n"
      "      integer i, k\n"
      "      string greet \"hi\"\n"
      "      total = 0\n"
      "      for (i = 1; i <= N; i = i + 1) {\n"
      "        k = i\n"
      "        include inc/loop.r\n"
      "        }\n"
      "      if (total > 100) {\n"
      "        write(*,*) 'big'\n"
      "      } else {\n"
      "        write(*,*) 'the sum of the sums of the first numbers is ', total, greet(1)\n"
      "      }\n"
      "      end\n");
  std::string out;
  ASSERT_EQ(gfortran("-g -O0 -o prog", &out), 0) << out;
  std::string session;
  run("cd '" + dir_.string() +
          "' && timeout 120 gdb -q -batch -nx -ex 'break prog.r:16' -ex 'break inc/loop.r:3' -ex run "
          "-ex 'print k' -ex continue -ex 'print k' -ex 'delete 2' -ex continue -ex 'print total' "
          "-ex continue ./prog",
      &session);
  SCOPED_TRACE(session);
  // Twice in the include file, with k as the loop has it, then in the main source.
  std::size_t first = session.find("Breakpoint 2, sums () at inc/loop.r:3\n3\t  total = total + k\n$1 = 1\n");
  ASSERT_NE(first, std::string::npos);
  std::size_t second = session.find("Breakpoint 2, sums () at inc/loop.r:3\n3\t  total = total + k\n$2 = 2\n", first);
  ASSERT_NE(second, std::string::npos);
  std::size_t third = session.find(
      "prog.r:16\n16\t        write(*,*) 'the sum of the sums of the first numbers is ', total, greet(1)\n"
      "$3 = 20\n",
      second);
  ASSERT_NE(third, std::string::npos);
  EXPECT_NE(session.find(" the sum of the sums of the first numbers is           20         104\n", third),
            std::string::npos);
  EXPECT_NE(session.find("exited normally", third), std::string::npos);
}

}  // namespace
