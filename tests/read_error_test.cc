// Read errors end to end: a source, a standard input or an include file whose
// read fails (/proc/self/mem, whose first page no process maps, fails with
// EIO) is translated as far as it was read, reported once in the form of the
// other file errors, and fails the run; the output is written as after any
// other report. Each case runs the command line both ways, with the fast
// paths on and off, and once through the translator binary itself.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/translator.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using ratfor_test::read_file;
using ratfor_test::write_file;

constexpr char kFailing[] = "/proc/self/mem";

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

class ReadError : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = ratfor_test::fresh_dir("read_error_" + ratfor_test::current_test_name());
    // The same failing file by another name, to be found in an include directory.
    fs::create_directory(dir_ / "inc");
    fs::create_symlink(kFailing, dir_ / "inc" / "mem.r");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `ratfor args` in the test's directory in a child process, with the
  // standard input reading the failing file when `failing_stdin`. With
  // `binary` the child runs the translator program; otherwise it runs the
  // command line in-process, its reading chain taking the fast paths or not
  // as `fast` says.
  Result run(const std::vector<std::string>& args, bool fast, bool failing_stdin = false, bool binary = false) {
    const fs::path out_path = dir_ / ".stdout", err_path = dir_ / ".stderr";
    // Opened here, so that the memory it reads is the test's, which lives on
    // while the child runs; a child's own would be gone once it execs.
    const int in = ::open(failing_stdin ? kFailing : "/dev/null", O_RDONLY);
    EXPECT_GE(in, 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
        ::_exit(127);
      if (binary) ratfor_test::exec_translator(args);
      std::vector<const char*> argv{"ratfor"};
      for (const std::string& a : args) argv.push_back(a.c_str());
      ratfor::Settings base;
      base.fast_paths = fast;
      int status = ratfor::run_command_line(static_cast<int>(argv.size()), argv.data(), stdout, stderr, base);
      std::fflush(nullptr);
      ::_exit(status);
    }
    Result r;
    int wstatus = 0;
    EXPECT_EQ(::waitpid(pid, &wstatus, 0), pid);
    ::close(in);
    EXPECT_TRUE(WIFEXITED(wstatus));
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = read_file(out_path);
    r.err = read_file(err_path);
    return r;
  }

  fs::path dir_;
};

TEST_F(ReadError, IsReportedOnceAndFailsTheRun) {
  // An include file is named by the path it opened by; the reports around it
  // keep their order, and what was read is translated.
  write_file(dir_ / "a.r", "23000 x = 1\ninclude mem.r\n23001 y = 2\n");
  const std::string fortran = "23000 x = 1\n23001 y = 2\n";
  struct Case {
    std::vector<std::string> args;
    bool failing_stdin;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {{kFailing}, false, "", "/proc/self/mem: read error.\n"},
      {{"--diagnostics=gnu", kFailing}, false, "", "/proc/self/mem: error: read error: Input/output error\n"},
      {{"-"}, true, "", "standard input: read error.\n"},
      {{"--diagnostics=gnu", "-"}, true, "", "standard input: error: read error: Input/output error\n"},
      {{"-I", "inc", "a.r"},
       false,
       fortran,
       "error at line 1: \n      warning: possible label conflict.\ninc/mem.r: read error.\n"
       "error at line 3: \n      warning: possible label conflict.\n"},
      {{"--diagnostics=gnu", "-I", "inc", "a.r"},
       false,
       fortran,
       "a.r:1: warning: possible label conflict.\ninc/mem.r: error: read error: Input/output error\n"
       "a.r:3: warning: possible label conflict.\n"},
  };
  for (const Case& c : cases) {
    for (bool fast : {true, false}) {
      SCOPED_TRACE(c.args.back() + (fast ? " fast" : " reference") + (c.failing_stdin ? " stdin" : ""));
      Result r = run(c.args, fast, c.failing_stdin);
      EXPECT_EQ(r.out, c.out);
      EXPECT_EQ(r.err, c.err);
      EXPECT_EQ(r.status, 1);
    }
  }
}

TEST_F(ReadError, TheBinaryReportsItAndStillReplacesTheOutput) {
  write_file(dir_ / "a.r", "x = 1\ninclude inc/mem.r\ny = 2\n");
  write_file(dir_ / "a.f", "old\n");
  Result source = run({kFailing}, true, false, true);
  EXPECT_EQ(source.err, "/proc/self/mem: read error.\n");
  EXPECT_EQ(source.status, 1);
  Result in = run({"-", "out.f"}, true, true, true);
  EXPECT_EQ(in.err, "standard input: read error.\n");
  EXPECT_EQ(in.status, 1);
  EXPECT_EQ(read_file(dir_ / "out.f"), "");
  Result include = run({"a.r", "a.f"}, true, false, true);
  EXPECT_EQ(include.err, "inc/mem.r: read error.\n");
  EXPECT_EQ(include.status, 1);
  EXPECT_EQ(read_file(dir_ / "a.f"), "      x = 1\n      y = 2\n");
}

}  // namespace
