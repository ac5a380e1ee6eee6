// The command line end to end: the built binary run on real files in a
// temporary directory, with its output, reports and exit status checked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kUsage[] = "usage: ratfor <input file> [output file]\n";

struct Result {
  int status = -1;
  std::string out;  // the standard output
  std::string err;  // the standard error
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

class CommandLine : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("ratfor_cli_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path path(const std::string& name) const { return dir_ / name; }

  // Runs the translator with `args` in the temporary directory. Its standard
  // output goes to `stdout_fd` when given, else it is captured.
  Result run(const std::vector<std::string>& args, int stdout_fd = -1) {
    const fs::path out_path = dir_ / ".stdout", err_path = dir_ / ".stderr";
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      int out = stdout_fd >= 0 ? stdout_fd : ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>("ratfor"));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(RATFOR_BINARY, argv.data());
      ::_exit(127);
    }
    Result r;
    int wstatus = 0;
    EXPECT_EQ(::waitpid(pid, &wstatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(wstatus)) << "the translator did not exit normally";
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = read_file(out_path);
    r.err = read_file(err_path);
    fs::remove(out_path);
    fs::remove(err_path);
    return r;
  }

  fs::path dir_;
};

TEST_F(CommandLine, NoArgumentGivesTheUsage) {
  Result r = run({});
  EXPECT_EQ(r.err, kUsage);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(CommandLine, ASourceThatCannotBeOpenedLeavesTheOutputAlone) {
  write_file(path("out.f"), "keep me\n");
  fs::create_directory(path("folder"));
  for (const std::string source : {"nosuch.r", "folder"}) {
    SCOPED_TRACE(source);
    Result r = run({source, "out.f"});
    EXPECT_EQ(r.err, source + ": cannot open.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(path("out.f")), "keep me\n");
    EXPECT_EQ(run({source, "new.f"}).status, 1);
    EXPECT_FALSE(fs::exists(path("new.f")));
  }
}

TEST_F(CommandLine, AnOutputThatCannotBeCreated) {
  write_file(path("a.r"), "x = 1\n");
  fs::create_directory(path("folder"));
  for (const std::string output : {"missing/out.f", "folder"}) {
    SCOPED_TRACE(output);
    Result r = run({"a.r", output});
    EXPECT_EQ(r.err, output + ": cannot create.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
  }
  EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(CommandLine, AnOutputThatIsTheSourceItselfIsRefused) {
  const std::string source = "x = 1\ny = 2\n";
  write_file(path("a.r"), source);
  fs::create_directory(path("sub"));
  fs::create_symlink("a.r", path("link.f"));
  fs::create_hard_link(path("a.r"), path("hard.f"));
  for (const std::string output : {"a.r", "./a.r", "sub/../a.r", "link.f", "hard.f"}) {
    SCOPED_TRACE(output);
    Result r = run({"a.r", output});
    EXPECT_EQ(r.err, output + ": cannot create.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(path("a.r")), source);
  }
  // Named through the link, the source is the same file too.
  Result r = run({"link.f", "a.r"});
  EXPECT_EQ(r.err, "a.r: cannot create.\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(read_file(path("a.r")), source);
}

TEST_F(CommandLine, WritesTheFortranToTheNamedFileAndEmptiesItFirst) {
  write_file(path("a.r"), "x = 1\n");
  write_file(path("out.f"), std::string(5000, 'z') + "\n");
  Result r = run({"a.r", "out.f"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(read_file(path("out.f")), "      x = 1\n");
}

TEST_F(CommandLine, WithoutAnOutputNameTheFortranGoesToTheStandardOutput) {
  write_file(path("a.r"), "x = 1\n23000 y = 2\n");
  Result r = run({"a.r"});
  EXPECT_EQ(r.out, "      x = 1\n23000 y = 2\n");
  EXPECT_EQ(r.err, "error at line 2: \n      warning: possible label conflict.\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(CommandLine, ArgumentsAfterTheSecondAreIgnored) {
  write_file(path("a.r"), "x = 1\n");
  Result r = run({"a.r", "out.f", "extra.f", "nosuch.r"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(read_file(path("out.f")), "      x = 1\n");
  EXPECT_FALSE(fs::exists(path("extra.f")));
}

TEST_F(CommandLine, StatusIsZeroOnlyForARunWithoutReports) {
  struct Case {
    std::string source;
    std::string fortran;
    std::string reports;
    int status;
  };
  const Case cases[] = {
      {"x = 1\n", "      x = 1\n", "", 0},
      {"", "", "", 0},
      {"# only a comment\ndefine N 5\n", "", "", 0},
      {"x = (1\n", "      x = (1\n", "error at line 2: \n      unbalanced parentheses.\n", 1},
      {"x = 1\n{\n", "      x = 1\n", "error at line 3: \n      unexpected EOF.\n", 1},
      {"x = 1\ndefine 1X 2\ny = 2\n", "      x = 1\n", "error at line 2: \n      non-alphanumeric name.\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    write_file(path("a.r"), c.source);
    fs::remove(path("out.f"));
    Result r = run({"a.r", "out.f"});
    EXPECT_TRUE(fs::exists(path("out.f")));
    EXPECT_EQ(read_file(path("out.f")), c.fortran);
    EXPECT_EQ(r.err, c.reports);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, c.status);
  }
}

TEST_F(CommandLine, ALongOutputArrivesWhole) {
  std::string source, fortran;
  for (int i = 0; i < 30000; ++i) {
    const std::string n = std::to_string(i);
    source.append("x").append(n).append(" = 1\n");
    fortran.append("      x").append(n).append(" = 1\n");
  }
  write_file(path("a.r"), source);
  Result to_file = run({"a.r", "out.f"});
  EXPECT_EQ(to_file.status, 0);
  EXPECT_EQ(read_file(path("out.f")), fortran);
  Result to_stdout = run({"a.r"});
  EXPECT_EQ(to_stdout.status, 0);
  EXPECT_EQ(to_stdout.out, fortran);
}

TEST_F(CommandLine, AFullDeviceIsAWriteError) {
  write_file(path("a.r"), "x = 1\n");
  Result named = run({"a.r", "/dev/full"});
  EXPECT_EQ(named.err, "/dev/full: write error.\n");
  EXPECT_EQ(named.status, 1);

  int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  Result std_out = run({"a.r"}, full);
  EXPECT_EQ(std_out.err, "standard output: write error.\n");
  EXPECT_EQ(std_out.status, 1);

  // The reports of the translation come first.
  write_file(path("b.r"), "23000 x = 1\n");
  Result both = run({"b.r", "/dev/full"});
  EXPECT_EQ(both.err, "error at line 1: \n      warning: possible label conflict.\n/dev/full: write error.\n");
  EXPECT_EQ(both.status, 1);

  // A fatal error still sends the lines written so far, and finds the write error.
  write_file(path("d.r"), "x = 1\ndefine 1X 2\n");
  Result fatal = run({"d.r", "/dev/full"});
  EXPECT_EQ(fatal.err, "error at line 2: \n      non-alphanumeric name.\n/dev/full: write error.\n");
  EXPECT_EQ(fatal.status, 1);

  // A run that writes nothing has nothing to lose.
  for (const std::string source : {"", "# nothing\n", "define N 5\n"}) {
    SCOPED_TRACE(source);
    write_file(path("c.r"), source);
    Result empty = run({"c.r", "/dev/full"});
    EXPECT_EQ(empty.err, "");
    EXPECT_EQ(empty.status, 0);
    Result empty_stdout = run({"c.r"}, full);
    EXPECT_EQ(empty_stdout.err, "");
    EXPECT_EQ(empty_stdout.status, 0);
  }
  ::close(full);
}

TEST_F(CommandLine, AClosedPipeIsAWriteError) {
  write_file(path("a.r"), "x = 1\n");
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);  // nobody reads
  Result r = run({"a.r"}, fds[1]);
  ::close(fds[1]);
  EXPECT_EQ(r.err, "standard output: write error.\n");
  EXPECT_EQ(r.status, 1);
}

}  // namespace
