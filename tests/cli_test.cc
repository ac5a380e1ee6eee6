// The command line end to end: the built binary run on real files in a
// temporary directory, with its output, reports and exit status checked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "driver/options.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using ratfor_test::read_file;
using ratfor_test::write_file;

const char kUsage[] = "usage: ratfor <input file> [output file]\n";
const char kTry[] = "Try 'ratfor --help' for more information.\n";

struct Result {
  // Stays -1 when the child did not exit normally. An exit status lies between 0 and 255, so -1
  // cannot be confused with one.
  int status = -1;
  std::string out;  // the standard output
  std::string err;  // the standard error
};

// The files below `dir`, by their paths from it.
std::set<std::string> files_below(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (!entry.is_directory()) names.insert(fs::relative(entry.path(), dir).string());
  return names;
}

// Gives each test a directory named after it and runs the built program there as a child process.
// The test process itself never changes directory: tests reach files through path(), while the
// arguments given to run() are relative names that the child resolves after its chdir.
class CommandLine : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = ratfor_test::fresh_dir("cli_" + ratfor_test::current_test_name());
  }
  // The framework calls this after a failed ASSERT as well, so a test that stops early leaves no
  // directory behind.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path path(const std::string& name) const { return dir_ / name; }

  // Runs the translator with `args` in the temporary directory. Its standard
  // output goes to `stdout_fd` when given, else it is captured; its standard
  // input reads `stdin_fd` when given, else `input` when that is not empty.
  Result run(const std::vector<std::string>& args, int stdout_fd = -1, const std::string& input = "",
             int stdin_fd = -1) {
    // The capture files lie in the directory that the tests inspect, so run() must delete them
    // before it returns. The child opens them after its chdir, which works because dir_ does not
    // depend on the working directory.
    const fs::path out_path = dir_ / ".stdout", err_path = dir_ / ".stderr", in_path = dir_ / ".stdin";
    if (!input.empty()) write_file(in_path, input);
    pid_t pid = ::fork();
    // Up to the exec the child leaves only through _exit. A plain exit would flush the test
    // program's inherited buffers a second time and run its exit handlers in the child.
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      // With neither a descriptor nor input text, the child keeps the descriptor 0 it inherited,
      // and the dup2 of 0 onto itself changes nothing.
      int in = stdin_fd >= 0 ? stdin_fd : !input.empty() ? ::open(in_path.c_str(), O_RDONLY) : 0;
      // A failed setup ends with 127. Every test here expects 0 or 1, so such a failure cannot
      // pass for a result of the translator.
      if (in < 0 || ::dup2(in, 0) < 0) ::_exit(127);
      // When stdout_fd is given no capture file is made, so out says nothing about what was
      // printed. The tests that pass a descriptor check only err and status.
      int out = stdout_fd >= 0 ? stdout_fd : ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
      ratfor_test::exec_translator(args);
    }
    Result r;
    int wstatus = 0;
    // The wait must come before the files are read: only once the child has ended are both
    // captures complete.
    EXPECT_EQ(::waitpid(pid, &wstatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(wstatus)) << "the translator did not exit normally";
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = read_file(out_path);
    r.err = read_file(err_path);
    // Removing a name that does not exist is no error for fs::remove, so the same three calls
    // serve runs without input or without a captured output.
    fs::remove(out_path);
    fs::remove(err_path);
    fs::remove(in_path);
    return r;
  }

  fs::path dir_;
};

TEST_F(CommandLine, NoArgumentGivesTheUsage) {
  Result r = run({});
  EXPECT_EQ(r.err, kUsage);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 1);
  // run() has already deleted its own files, so an empty directory shows that the translator
  // created nothing.
  EXPECT_TRUE(fs::is_empty(dir_));
}

// The source has to be opened before the output is touched. The old text of out.f must survive,
// and a name that did not exist before must not appear.
TEST_F(CommandLine, ASourceThatCannotBeOpenedLeavesTheOutputAlone) {
  write_file(path("out.f"), "keep me\n");
  // On Linux a directory can be opened for reading and fails only when it is read. This name
  // therefore checks that a directory is still reported as a source that cannot be opened.
  fs::create_directory(path("folder"));
  for (const std::string source : {"nosuch.r", "folder"}) {
    SCOPED_TRACE(source);
    Result r = run({source, "out.f"});
    EXPECT_EQ(r.err, source + ": cannot open.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(path("out.f")), "keep me\n");
    // The first run used an output that already existed; this one checks that a failed run does
    // not create a new one either.
    EXPECT_EQ(run({source, "new.f"}).status, 1);
    EXPECT_FALSE(fs::exists(path("new.f")));
  }
}

TEST_F(CommandLine, AnOutputThatCannotBeCreated) {
  write_file(path("a.r"), "x = 1\n");
  fs::create_directory(path("folder"));
  // The two ways to fail: the parent directory does not exist, and the name belongs to a
  // directory. The check after the loop makes sure that the missing parent was not created on the
  // way.
  for (const std::string output : {"missing/out.f", "folder"}) {
    SCOPED_TRACE(output);
    Result r = run({"a.r", output});
    EXPECT_EQ(r.err, output + ": cannot create.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
  }
  EXPECT_FALSE(fs::exists(path("missing")));
}

// Opening the output empties it, so writing to the source under any of its names would destroy the
// text before it is translated. The refusal has to rest on the identity of the file, as a
// comparison of names would catch only the first spelling.
TEST_F(CommandLine, AnOutputThatIsTheSourceItselfIsRefused) {
  const std::string source = "x = 1\ny = 2\n";
  write_file(path("a.r"), source);
  fs::create_directory(path("sub"));
  fs::create_symlink("a.r", path("link.f"));
  // Resolving links does not help with this one: a hard link is a full name of its own, and only
  // the device and inode numbers show that it is the same file.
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
  // The old text has 5001 bytes and the new one 12. Without truncation a long tail of z characters
  // would remain after the Fortran line.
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
  EXPECT_EQ(r.status, 0);  // a warning does not fail the run
}

// `ratfor *.r` once took the second source as the output and emptied it.
TEST_F(CommandLine, MoreThanTwoArgumentsGiveTheUsageAndTouchNothing) {
  write_file(path("a.r"), "x = 1\n");
  write_file(path("b.r"), "y = 2\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"a.r", "b.r", "c.r"}, {"a.r", "b.r", "extra.f", "nosuch.r"}}) {
    Result r = run(args);
    EXPECT_EQ(r.err, std::string("ratfor: extra operand '") + args[2] + "'\n" + kUsage + kTry);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(path("b.r")), "y = 2\n");
    EXPECT_FALSE(fs::exists(path("c.r")));
    EXPECT_FALSE(fs::exists(path("extra.f")));
  }
}

// Two sources named, as `ratfor main.r util.r` does: an OUTPUT operand
// that is an existing .r file (in either case) is not replaced; -o writes it.
TEST_F(CommandLine, AnExistingSourceIsNotTakenForTheOutput) {
  write_file(path("main.r"), "x = 1\n");
  write_file(path("util.r"), "y = 2\n");
  write_file(path("UP.R"), "z = 3\n");
  for (const std::string output : {"util.r", "UP.R", "./util.r"}) {
    SCOPED_TRACE(output);
    Result r = run({"main.r", output});
    EXPECT_EQ(r.err, output + ": not replaced: it looks like a source; use -o to write it.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    Result gnu = run({"--diagnostics=gnu", "main.r", output});
    EXPECT_EQ(gnu.err, "ratfor: " + output + ": not replaced: it looks like a source; use -o to write it\n");
    EXPECT_EQ(gnu.status, 1);
  }
  EXPECT_EQ(read_file(path("util.r")), "y = 2\n");
  EXPECT_EQ(read_file(path("UP.R")), "z = 3\n");
  EXPECT_EQ(files_below(dir_), (std::set<std::string>{"main.r", "util.r", "UP.R"}));

  // A .r file that does not exist yet, or any name given with -o, is written.
  EXPECT_EQ(run({"main.r", "new.r"}).status, 0);
  EXPECT_EQ(read_file(path("new.r")), "      x = 1\n");
  EXPECT_EQ(run({"main.r", "-o", "util.r"}).status, 0);
  EXPECT_EQ(read_file(path("util.r")), "      x = 1\n");
  EXPECT_EQ(run({"-o", "UP.R", "main.r"}).status, 0);
  EXPECT_EQ(read_file(path("UP.R")), "      x = 1\n");
}

TEST_F(CommandLine, StatusIsZeroOnlyForARunWithoutErrors) {
  struct Case {
    std::string source;
    std::string fortran;
    std::string reports;
    int status;
  };
  const Case cases[] = {
      {"x = 1\n", "      x = 1\n", "", 0},
      {"23000 x = 1\n", "23000 x = 1\n", "error at line 1: \n      warning: possible label conflict.\n", 0},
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
  // The loop builds 498890 bytes of Fortran, far more than one stdio buffer, so the text must be
  // written in several pieces. A piece lost, repeated or left unflushed at the exit shows up in
  // the comparison.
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

// On Linux /dev/full can be opened like a file, but each write to it fails for lack of space. The
// error may therefore surface only when buffered text is flushed, which for a short output is at
// the very end.
TEST_F(CommandLine, AFullDeviceIsAWriteError) {
  write_file(path("a.r"), "x = 1\n");
  Result named = run({"a.r", "/dev/full"});
  EXPECT_EQ(named.err, "/dev/full: write error.\n");
  EXPECT_EQ(named.status, 1);

  int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  // The same failure through an inherited descriptor: there is no file name to report, so the
  // message says standard output.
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
  // The line x = 1 is still buffered when the bad define stops the run. The second message proves
  // that it was sent even so, and that the result of the write was looked at.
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
    // The descriptor serves all three rounds, as each child works on its own copy and the parent's
    // stays open until the loop ends.
    Result empty_stdout = run({"c.r"}, full);
    EXPECT_EQ(empty_stdout.err, "");
    EXPECT_EQ(empty_stdout.status, 0);
  }
  ::close(full);
}

// As `ratfor x.r | head -c100`: a reader that goes away ends the run with
// no message and a status that is not 0, whenever it goes.
TEST_F(CommandLine, AReaderThatGoesAwayEndsTheRunQuietly) {
  std::string big;
  for (int i = 0; i < 50000; ++i) big.append("x").append(std::to_string(i)).append(" = 1\n");
  write_file(path("big.r"), big);
  write_file(path("a.r"), "x = 1\n");
  for (const std::string source : {"a.r", "big.r"}) {
    SCOPED_TRACE(source);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);  // nobody reads
    Result r = run({source}, fds[1]);
    ::close(fds[1]);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
  }
  // A reader that takes the first bytes and goes.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t reader = ::fork();
  if (reader == 0) {
    ::close(fds[1]);
    char buf[100];
    ssize_t n = ::read(fds[0], buf, sizeof buf);
    ::_exit(n > 0 ? 0 : 1);
  }
  ::close(fds[0]);
  Result r = run({"big.r"}, fds[1]);
  ::close(fds[1]);
  int wstatus = 0;
  ASSERT_EQ(::waitpid(reader, &wstatus, 0), reader);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
  // A full disk is still reported.
  int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_EQ(run({"a.r"}, full).err, "standard output: write error.\n");
  ::close(full);
}

// The files that every case of the option table starts from.
const std::map<std::string, std::string> kTree = {
    {"a.r", "x = 1\n"},
    {"-x", "y = 2\n"},
    {"sub.r", "s = 1\n"},
    // inc.r includes defs.r twice; defs.r is found in dir1 (dir2 has
    // another), and includes deep.r, found only in dir2.
    {"inc.r", "include defs.r\nz = 3\ninclude defs.r\n"},
    {"dir1/defs.r", "p = 1\ninclude deep.r\n"},
    {"dir2/defs.r", "w = 9\n"},
    {"dir2/deep.r", "q = 2\n"},
    {"abs.r", "include /defs.r\n"},
    {"bad.r", "23000 x = 1\ninclude err.r\nelse\ny = 2\n"},
    {"dir1/err.r", "y = (1\n"},
    {"fatal.r", "include sub.r\ndefine 1X 2\ninclude a.r\n"},
    {"my prog.r", "include d$.r\n"},
    {"sp ace/d$.r", "d = 1\n"},
    // lib/main.r includes part.r, found beside it; lib/pick.r includes
    // defs.r, found beside it before the -I directories.
    {"lib/main.r", "include part.r\nm = 0\n"},
    {"lib/part.r", "m = 1\ninclude sub/deeper.r\n"},
    {"lib/sub/deeper.r", "include last.r\n"},
    {"lib/sub/last.r", "m = 2\n"},
    {"lib/pick.r", "include defs.r\n"},
    {"lib/defs.r", "l = 5\n"},
    {"warn.r", "23000 x = 1\n"},
    {"def.r", "x = MAX + N\n"},
    {"open.r", "x = 1\nwhile (a) {\n  if (b)\n"},
};

// The order shows how the includes nest: defs.r gives p and then, through deep.r, q; inc.r adds z;
// the second include of defs.r gives p and q again.
const char kIncOut[] = "      p = 1\n      q = 2\n      z = 3\n      p = 1\n      q = 2\n";
// A file is listed at its first opening only: defs.r and deep.r are read twice but named once.
// They appear under the directory where the search found them, not as the include line spells
// them.
const char kIncRule[] = "out.f: inc.r \\\n  dir1/defs.r \\\n  dir2/deep.r\n";

std::string usage_after(const std::string& message) { return message + kUsage + kTry; }

// A command line, what it must print and return, and the files that it must
// leave beside those of kTree (with their contents).
struct OptionCase {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
  // The initializers let a row stop after err. A row that lists no files here claims that the run
  // leaves none.
  std::map<std::string, std::optional<std::string>> written = {};  ///< nullopt: not compared
  std::string input = "";
};

TEST_F(CommandLine, OptionTable) {
  const std::string help = ratfor::kHelpText;
  const std::string version = std::string("ratfor ") + RATFOR_EXPECTED_VERSION + "\n";
  const OptionCase cases[] = {
      // Help and version, on the standard output, before anything is opened.
      {{"--help"}, 0, help, ""},
      {{"-h"}, 0, help, ""},
      {{"-h", "nosuch.r", "out.f"}, 0, help, ""},
      {{"--version"}, 0, version, ""},
      {{"--version", "a.r", "out.f"}, 0, version, ""},
      // Bad options: a line naming the option, the usage text, nothing written.
      {{"--bogus", "a.r", "out.f"}, 1, "", usage_after("ratfor: unknown option '--bogus'\n")},
      {{"-x"}, 1, "", usage_after("ratfor: unknown option '-x'\n")},
      {{"-oout.f", "a.r"}, 1, "", usage_after("ratfor: unknown option '-oout.f'\n")},
      {{"--diagnostics=vms", "a.r"}, 1, "", usage_after("ratfor: unknown option '--diagnostics=vms'\n")},
      {{"--help=x"}, 1, "", usage_after("ratfor: unknown option '--help=x'\n")},
      {{"-MPX", "a.r"}, 1, "", usage_after("ratfor: unknown option '-MPX'\n")},
      {{"-o"}, 1, "", usage_after("ratfor: option '-o' needs an argument\n")},
      {{"-I"}, 1, "", usage_after("ratfor: option '-I' needs an argument\n")},
      {{"-MF"}, 1, "", usage_after("ratfor: option '-MF' needs an argument\n")},
      {{"-MT"}, 1, "", usage_after("ratfor: option '-MT' needs an argument\n")},
      {{"-MF", "out.d", "a.r"}, 1, "", usage_after("ratfor: -MF needs an output file or -MT TARGET\n")},
      {{"-MF", "out.d", "a.r", "-"}, 1, "", usage_after("ratfor: -MF needs an output file or -MT TARGET\n")},
      {{"a.r", "-Q"}, 1, "", usage_after("ratfor: unknown option '-Q'\n")},
      {{"a.r", "-D"}, 1, "", usage_after("ratfor: option '-D' needs an argument\n")},
      {{"-D", "1X=2", "a.r", "out.f"}, 1, "", usage_after("ratfor: option '-D 1X=2': '1X' is not a name\n")},
      {{"-D", "X=" + std::string(200, 'a'), "a.r", "out.f"}, 1, "",
       usage_after("ratfor: option '-D X=" + std::string(200, 'a') + "': definition too long.\n")},
      // No source, two outputs, three operands.
      {{"--"}, 1, "", usage_after("ratfor: no SOURCE given\n")},
      {{"-I", "dir1"}, 1, "", usage_after("ratfor: no SOURCE given\n")},
      {{"-o", "out.f", "a.r", "other.f"}, 1, "", usage_after("ratfor: OUTPUT 'other.f' given as well as '-o'\n")},
      {{"-o", "out.f", "-o", "other.f", "a.r"}, 1, "", usage_after("ratfor: option '-o' given twice\n")},
      {{"a.r", "out.f", "-"}, 1, "", usage_after("ratfor: extra operand '-'\n")},
      // -o, and - as the output and as the source; options after the operands.
      {{"-o", "out.f", "a.r"}, 0, "", "", {{"out.f", "      x = 1\n"}}},
      {{"a.r", "-o", "out.f"}, 0, "", "", {{"out.f", "      x = 1\n"}}},
      {{"inc.r", "out.f", "-I", "dir1", "-Idir2"}, 0, "", "", {{"out.f", kIncOut}}},
      {{"a.r", "-"}, 0, "      x = 1\n", ""},
      {{"-o", "-", "a.r"}, 0, "      x = 1\n", ""},
      {{"-"}, 0, "      t = 1\n", "", {}, "t = 1\n"},
      {{"-", "out.f"}, 0, "", "", {{"out.f", "      t = 1\n"}}, "t = 1\n"},
      {{"-", "-"}, 0, "      s = 1\n", "", {}, "include sub.r\n"},  // names relative to the working directory
      {{"-"}, 1, "      x\n      y\n1     continue\n", "error at line 2: \n      illegal else.\n", {}, "x\nelse y\n"},
      // -- ends the options.
      {{"--", "-x"}, 0, "      y = 2\n", ""},
      {{"--", "-x", "out.f"}, 0, "", "", {{"out.f", "      y = 2\n"}}},
      {{"--", "--", "out.f"}, 1, "", "--: cannot open.\n"},
      // -I: searched in order after the name as written; never for a name from /.
      {{"inc.r"}, 1, "      z = 3\n",
       "error at line 1: \n      can't open include.\nerror at line 3: \n      can't open include.\n"},
      {{"-I", "dir1", "-I", "dir2", "inc.r"}, 0, kIncOut, ""},
      {{"-Idir1", "-Idir2/", "inc.r"}, 0, kIncOut, ""},
      {{"-I", "dir2", "-I", "dir1", "inc.r"}, 0, "      w = 9\n      z = 3\n      w = 9\n", ""},
      {{"-I", "dir1", "inc.r"}, 1, "      p = 1\n      z = 3\n      p = 1\n",
       "error at line 2 in  defs.r: \n      can't open include.\n"
       "error at line 2 in  defs.r: \n      can't open include.\n"},
      {{"-I", "dir1", "abs.r"}, 1, "", "error at line 1: \n      can't open include.\n"},
      {{"-I", "nosuch", "-I", "dir1", "-I", "dir2", "-I", "dir1", "inc.r"}, 0, kIncOut, ""},
      // Beside the file that includes it, at any depth, before the -I directories.
      {{"lib/main.r"}, 0, "      m = 1\n      m = 2\n      m = 0\n", ""},
      {{"-I", "dir2", "lib/pick.r"}, 0, "      l = 5\n", ""},
      {{"-MF", "out.d", "lib/main.r", "out.f"}, 0, "", "",
       {{"out.f", "      m = 1\n      m = 2\n      m = 0\n"},
        {"out.d", "out.f: lib/main.r \\\n  lib/part.r \\\n  lib/sub/deeper.r \\\n  lib/sub/last.r\n"}}},
      {{"-"}, 1, "", "error at line 1: \n      can't open include.\n", {}, "include part.r\n"},
      // -D, before the first line, as define would.
      {{"-D", "MAX=16%ff", "-DN", "def.r"}, 0, "      x = 255 + 1\n", ""},
      {{"def.r", "-DMAX=N", "-D", "N=(a >= b)"}, 0, "      x = (a .ge. b) + (a .ge. b)\n", ""},
      {{"-D", "MAX", "def.r"}, 0, "      x = 1 + n\n", ""},
      // Warnings do not fail a run; -w leaves them out; -Werror fails it.
      {{"warn.r"}, 0, "23000 x = 1\n", "error at line 1: \n      warning: possible label conflict.\n"},
      {{"-w", "warn.r"}, 0, "23000 x = 1\n", ""},
      {{"warn.r", "-Werror"}, 1, "23000 x = 1\n", "error at line 1: \n      warning: possible label conflict.\n"},
      {{"--diagnostics=gnu", "-Werror", "warn.r"}, 1, "23000 x = 1\n", "warn.r:1: error: possible label conflict.\n"},
      {{"-w", "-Werror", "warn.r"}, 0, "23000 x = 1\n", ""},
      // -MF, -MT, -MP: the source and each include file opened, once, in order.
      {{"-I", "dir1", "-I", "dir2", "-MF", "out.d", "inc.r", "out.f"}, 0, "", "",
       {{"out.f", kIncOut}, {"out.d", kIncRule}}},
      {{"-I", "dir1", "-I", "dir2", "-MF", "out.d", "-MP", "-o", "out.f", "inc.r"}, 0, "", "",
       {{"out.f", kIncOut}, {"out.d", std::string(kIncRule) + "\ndir1/defs.r:\n\ndir2/deep.r:\n"}}},
      {{"-I", "dir1", "-I", "dir2", "-MF", "out.d", "-MT", "a b.f", "-MT", "$c", "inc.r"}, 0, kIncOut, "",
       {{"out.d", "a\\ b.f $$c: inc.r \\\n  dir1/defs.r \\\n  dir2/deep.r\n"}}},
      {{"-MF", "out.d", "-MP", "a.r", "out.f"}, 0, "", "", {{"out.f", "      x = 1\n"}, {"out.d", "out.f: a.r\n"}}},
      {{"-MF", "out.d", "-MT", "t", "-MP", "-"}, 0, "      s = 1\n", "", {{"out.d", "t: sub.r\n\nsub.r:\n"}},
       "include sub.r\n"},
      {{"-I", "sp ace", "-MF", "out.d", "-MP", "my prog.r", "out f.f"}, 0, "", "",
       {{"out f.f", "      d = 1\n"}, {"out.d", "out\\ f.f: my\\ prog.r \\\n  sp\\ ace/d$$.r\n\nsp\\ ace/d$$.r:\n"}}},
      // The rule is written after diagnostics and after a failed include too.
      {{"-I", "dir1", "-MF", "out.d", "bad.r", "out.f"}, 1, "",
       "error at line 1: \n      warning: possible label conflict.\n"
       "error at line 2 in  err.r: \n      unbalanced parentheses.\n"
       "error at line 3: \n      illegal else.\n",
       {{"out.f", "23000 x = 1\n      y = (1\n      y = 2\n1     continue\n"}, {"out.d", "out.f: bad.r \\\n  dir1/err.r\n"}}},
      {{"-MF", "out.d", "fatal.r", "out.f"}, 1, "", "error at line 2: \n      non-alphanumeric name.\n",
       {{"out.f", "      s = 1\n"}, {"out.d", "out.f: fatal.r \\\n  sub.r\n"}}},
      // A dependency file that cannot be written, or that would overwrite a
      // file of the run.
      {{"-MF", "nosuch/out.d", "a.r", "out.f"}, 1, "", "nosuch/out.d: cannot create.\n", {{"out.f", "      x = 1\n"}}},
      {{"-MF", "dir1", "a.r", "out.f"}, 1, "", "dir1: cannot create.\n", {{"out.f", "      x = 1\n"}}},
      {{"-MF", "a.r", "a.r", "out.f"}, 1, "", "a.r: cannot create.\n", {{"out.f", "      x = 1\n"}}},
      {{"-MF", "out.f", "a.r", "out.f"}, 1, "", "out.f: cannot create.\n", {{"out.f", "      x = 1\n"}}},
      {{"-I", "dir1", "-I", "dir2", "-MF", "dir2/deep.r", "inc.r", "out.f"}, 1, "", "dir2/deep.r: cannot create.\n",
       {{"out.f", kIncOut}}},
      // One-line reports name the file the line belongs to.
      {{"--diagnostics=gnu", "-I", "dir1", "bad.r", "out.f"}, 1, "",
       "bad.r:1: warning: possible label conflict.\n"
       "dir1/err.r:2: error: unbalanced parentheses.\n"
       "bad.r:3: error: illegal else.\n",
       {{"out.f", "23000 x = 1\n      y = (1\n      y = 2\n1     continue\n"}}},
      {{"--diagnostics=gnu", "inc.r"}, 1, "      z = 3\n",
       "inc.r:1: error: can't open include: defs.r: No such file or directory\n"
       "inc.r:3: error: can't open include: defs.r: No such file or directory\n"},
      {{"--diagnostics=gnu", "-I", "dir1", "inc.r"}, 1, "      p = 1\n      z = 3\n      p = 1\n",
       "dir1/defs.r:2: error: can't open include: deep.r: No such file or directory\n"
       "dir1/defs.r:2: error: can't open include: deep.r: No such file or directory\n"},
      {{"--diagnostics=gnu", "-I", "dir1", "open.r"}, 1, "      x = 1\n23000 if(.not.(a))goto 23001\n      if(.not.(b))goto 23002\n",
       "open.r:4: error: unexpected EOF.\nopen.r:3: note: 'if' opened here\n"},
      {{"--diagnostics=gnu", "-"}, 1, "      x\n", "<stdin>:2: error: illegal else.\n<stdin>:4: error: unexpected EOF.\n<stdin>:3: note: '{' opened here\n",
       {}, "x\nelse\n{\n"},
      {{"--diagnostics=gnu", "nosuch.r", "out.f"}, 1, "", "ratfor: nosuch.r: cannot open: No such file or directory\n"},
      {{"--diagnostics=gnu", "dir1", "out.f"}, 1, "", "ratfor: dir1: cannot open: Is a directory\n"},
      {{"--diagnostics=gnu", "a.r", "nosuch/out.f"}, 1, "",
       "ratfor: nosuch/out.f: cannot create: No such file or directory\n"},
      {{"--diagnostics=gnu", "a.r", "a.r"}, 1, "", "ratfor: a.r: cannot create: it is the source\n"},
      {{"--diagnostics=gnu", "-I", "dir1", "-I", "dir2", "inc.r", "-o", "dir2/deep.r"}, 1, "",
       "ratfor: dir2/deep.r: cannot create: it would replace a file that the translation read\n"},
      {{"--diagnostics=gnu", "-MF", "nosuch/out.d", "a.r", "out.f"}, 1, "",
       "ratfor: nosuch/out.d: cannot create: No such file or directory\n", {{"out.f", "      x = 1\n"}}},
      // --line-markers is taken; what it writes is checked with its cases.
      {{"--line-markers", "-o", "out.f", "a.r"}, 0, "", "", {{"out.f", std::nullopt}}},
  };
  for (const OptionCase& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += " [" + a + "]";
    SCOPED_TRACE("ratfor" + line);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& [name, text] : kTree) {
      fs::create_directories((dir_ / name).parent_path());
      write_file(dir_ / name, text);
    }
    Result r = run(c.args, -1, c.input);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    std::set<std::string> expected_files;
    for (const auto& [name, text] : kTree) {
      expected_files.insert(name);
      EXPECT_EQ(read_file(dir_ / name), text) << name << " was changed";
    }
    for (const auto& [name, text] : c.written) {
      expected_files.insert(name);
      EXPECT_TRUE(fs::exists(dir_ / name)) << name;
      if (text) {
        EXPECT_EQ(read_file(dir_ / name), *text) << name;
      }
    }
    EXPECT_EQ(files_below(dir_), expected_files);
  }
}

TEST_F(CommandLine, TheHelpNamesEveryOption) {
  Result r = run({"--help"});
  for (const char* option : {"-I DIR", "-IDIR", "-o FILE", "-MF FILE", "-MT TARGET", "-MP", "--line-markers",
                             "--diagnostics=gnu", "-D NAME=TEXT", "-DNAME=TEXT", "-D NAME", "-w ", "-Werror", "-h, --help",
                             "--version", "--", "SOURCE -", "before or after SOURCE", ".r"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(CommandLine, HelpToAFullDeviceIsAFailure) {
  int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  // Help and version text go through the standard output too, and their loss must show in the
  // status, or a script would take an empty answer for success.
  EXPECT_EQ(run({"--help"}, full).status, 1);
  EXPECT_EQ(run({"--version"}, full).status, 1);
  ::close(full);
}

TEST_F(CommandLine, AnUnwritableDependencyFileIsReported) {
  write_file(path("a.r"), "x = 1\n");
  Result r = run({"-MF", "/dev/full", "a.r", "out.f"});
  EXPECT_EQ(r.err, "/dev/full: write error.\n");
  EXPECT_EQ(r.status, 1);
  // The dependency file is written after the translation, so its failure changes the status but
  // leaves the finished Fortran in place.
  EXPECT_EQ(read_file(path("out.f")), "      x = 1\n");
  Result gnu = run({"--diagnostics=gnu", "-MF", "/dev/full", "a.r", "out.f"});
  // This style starts with the program's name and adds the system's reason for the failure; the
  // default style above gives only the file and the kind of error.
  EXPECT_EQ(gnu.err, "ratfor: /dev/full: write error: No space left on device\n");
  EXPECT_EQ(gnu.status, 1);
  Result out = run({"--diagnostics=gnu", "a.r", "/dev/full"});
  EXPECT_EQ(out.err, "ratfor: /dev/full: write error: No space left on device\n");
}

// Here a.r is read through a descriptor and the command line names the source only as -. The
// translator must recognise the file from the open descriptor, whether the name comes as the
// second operand, after -o or after -MF.
TEST_F(CommandLine, TheStandardInputIsNotOverwritten) {
  write_file(path("a.r"), "x = 1\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-", "a.r"}, {"-o", "a.r", "-"}, {"-MF", "a.r", "-", "out.f"}}) {
    SCOPED_TRACE(args[1]);
    // Opened anew for each round because parent and child share the read position: a descriptor
    // that one run had read to its end would give the next run an empty source.
    int in = ::open(path("a.r").c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    Result r = run(args, -1, "", in);
    ::close(in);
    EXPECT_EQ(r.err, "a.r: cannot create.\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(path("a.r")), "x = 1\n");
  }
}

}  // namespace
