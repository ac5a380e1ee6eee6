// The output file end to end: the built binary run on real files, links,
// devices, pipes and FIFOs, with a checksum of every file in the directory
// taken before and after. A run never empties a file it reads, never reads
// back what it writes, and a run killed by a signal leaves the old output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using ratfor_test::read_file;
using ratfor_test::write_file;

std::string checksum(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  std::ostringstream s;
  s << std::hex << h << " " << std::dec << bytes.size() << " bytes";
  return s.str();
}

std::string mode_of(const fs::path& p) {
  std::ostringstream s;
  s << std::oct << (static_cast<unsigned>(fs::status(p).permissions()) & 0777);
  return s.str();
}

// The report of an include that is refused on line `line`.
std::string cannot_include(int line) {
  return "error at line " + std::to_string(line) + ": \n      can't open include.\n";
}

// `lines` statements and their Fortran: enough of them fill the output
// buffer several times before what follows is read.
struct Program {
  std::string source, fortran;
};
Program statements(int lines) {
  Program p;
  for (int i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i);
    p.source.append("x").append(n).append(" = 1\n");
    p.fortran.append("      x").append(n).append(" = 1\n");
  }
  return p;
}

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

struct Options {
  int stdout_fd = -1;      // the standard output; captured when -1
  bool unprivileged = false;  // run as a user that permissions bind, even under root (see reach_unprivileged)
  bool ignore_hup = false;    // start with SIGHUP ignored, as nohup does
};

class OutputFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = ratfor_test::fresh_dir("output_" + ratfor_test::current_test_name());
    fs::permissions(dir_, fs::perms(0755));
    ::signal(SIGPIPE, SIG_IGN);  // a run that dies early fails the write to its FIFO
    out_path_ = fs::temp_directory_path() / ("ratfor_output_" + std::to_string(::getpid()) + ".stdout");
    err_path_ = fs::temp_directory_path() / ("ratfor_output_" + std::to_string(::getpid()) + ".stderr");
  }
  void TearDown() override {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_))
      if (e.is_directory() && !e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
    if (!bin_dir_.empty()) fs::remove_all(bin_dir_);
    fs::remove(out_path_);
    fs::remove(err_path_);
  }

  fs::path path(const std::string& name) const { return dir_ / name; }

  // Under root, a run with Options::unprivileged gives up root for the user
  // nobody, who may not reach the binary under test (a clone in a home
  // directory, or in what mktemp -d makes, is closed to others): it runs a
  // copy in a directory of its own beside the test's. Returns why that
  // cannot be arranged, or "" when nobody can enter the test's directory and
  // run the copy (or when the tests do not run as root).
  std::string reach_unprivileged() {
    if (::geteuid() != 0) return "";
    bin_dir_ = ratfor_test::fresh_dir("bin_" + ratfor_test::current_test_name());
    fs::permissions(bin_dir_, fs::perms(0755));
    const fs::path copy = bin_dir_ / "ratfor";
    std::error_code ec;
    fs::copy_file(RATFOR_BINARY, copy, ec);
    if (ec) return "cannot copy " RATFOR_BINARY " to " + copy.string() + ": " + ec.message();
    fs::permissions(copy, fs::perms(0755));
    unprivileged_binary_ = copy.string();
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
      ::_exit(::chdir(dir_.c_str()) == 0 && ::access(copy.c_str(), X_OK) == 0 ? 0 : 2);
    }
    int wstatus = 0;
    if (pid < 0 || ::waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus)) return "cannot start a probe";
    switch (WEXITSTATUS(wstatus)) {
      case 0:
        return "";
      case 1:
        return "root cannot become the user nobody (uid 65534) here";
      default:
        return "the user nobody cannot reach " + dir_.string() + " or " + copy.string() +
               " (the temporary directory is closed to other users)";
    }
  }

  // Every entry below the directory, hidden ones too: a file by its mode and
  // checksum, a link by its target, a FIFO and a directory by their kind.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> s;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_)) {
      const std::string name = fs::relative(e.path(), dir_).string();
      if (e.is_symlink())
        s[name] = "link to " + fs::read_symlink(e.path()).string();
      else if (e.is_fifo())
        s[name] = "fifo";
      else if (e.is_directory())
        s[name] = "directory " + mode_of(e.path());
      else
        s[name] = "file " + mode_of(e.path()) + " " + checksum(read_file(e.path()));
    }
    return s;
  }

  // Starts the translator with `args` in the directory. Runaways are stopped:
  // no file may grow past 64 MiB and no run last a minute.
  pid_t start(const std::vector<std::string>& args, const Options& o = {}) {
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      int out = o.stdout_fd >= 0 ? o.stdout_fd : ::open(out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = ::open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
      struct rlimit size_limit = {64 << 20, 64 << 20};
      ::setrlimit(RLIMIT_FSIZE, &size_limit);
      ::alarm(60);
      // The signals a run cleans up after, as a terminal delivers them,
      // whatever the test runner inherited.
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::signal(SIGINT, SIG_DFL);
      ::signal(SIGTERM, SIG_DFL);
      ::signal(SIGHUP, o.ignore_hup ? SIG_IGN : SIG_DFL);
      if (o.unprivileged && ::geteuid() == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(127);
        ratfor_test::exec_translator(args,
                                     unprivileged_binary_.empty() ? RATFOR_BINARY : unprivileged_binary_.c_str());
      }
      ratfor_test::exec_translator(args);
    }
    return pid;
  }

  // Waits for the run started as `pid`; it must end by itself.
  Result finish(pid_t pid) {
    Result r;
    int wstatus = 0;
    EXPECT_EQ(::waitpid(pid, &wstatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(wstatus)) << "the translator did not exit normally: " << wstatus;
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = read_file(out_path_);
    r.err = read_file(err_path_);
    return r;
  }

  Result run(const std::vector<std::string>& args, const Options& o = {}) { return finish(start(args, o)); }

  // Opens the FIFO `name` for writing once a run has opened it for reading.
  int open_fifo_writer(const std::string& name) {
    for (int i = 0; i < 1000; ++i) {
      int fd = ::open(path(name).c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        ::fcntl(fd, F_SETFL, 0);
        return fd;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "nobody opened " << name;
    return -1;
  }

  // The name of a temporary file for `output` once it holds something.
  std::string wait_for_temp(const std::string& output) {
    for (int i = 0; i < 1000; ++i) {
      std::error_code ec;
      for (const fs::directory_entry& e : fs::directory_iterator(dir_, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("." + output + ".", 0) == 0 && fs::file_size(e.path(), ec) > 0 && !ec) return name;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "no temporary file for " << output;
    return "";
  }

  static constexpr uid_t kNobody = 65534;
  fs::path dir_, out_path_, err_path_;
  fs::path bin_dir_;                 // holds the copy of the binary for unprivileged runs
  std::string unprivileged_binary_;  // that copy
};

void write_all(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    ASSERT_GT(n, 0);
    done += static_cast<std::size_t>(n);
  }
}

TEST_F(OutputFile, AnIncludeFileNamedAsTheOutputIsNeitherEmptiedNorReplaced) {
  write_file(path("a.r"), "x = 1\ninclude defs.r\ny = 2\n");
  write_file(path("b.r"), "x = 1\ninclude dlink.r\ny = 2\n");
  write_file(path("defs.r"), "z = 3\n");
  fs::create_symlink("defs.r", path("link.f"));
  fs::create_symlink("defs.r", path("dlink.r"));
  fs::create_hard_link(path("defs.r"), path("hard.f"));
  struct Case {
    std::string source, output;
  };
  const Case cases[] = {
      {"a.r", "defs.r"},  {"a.r", "./defs.r"}, {"a.r", "link.f"},
      {"a.r", "hard.f"},  {"b.r", "defs.r"},   {"a.r", fs::absolute(path("defs.r")).string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source + " " + c.output);
    const auto before = snapshot();
    // -o: an OUTPUT operand that names a .r file is refused before this.
    Result r = run({"-o", c.output, c.source});
    EXPECT_EQ(r.err, c.output + ": cannot create.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(OutputFile, AnIncludeFileThatIsTheStandardOutputIsNotRead) {
  write_file(path("a.r"), "x = 1\ninclude defs.r\ny = 2\n");
  for (int append : {0, O_APPEND}) {
    SCOPED_TRACE(append ? ">>" : ">");
    write_file(path("defs.r"), "z = 3\n");
    const auto before = snapshot();
    int fd = ::open(path("defs.r").c_str(), O_WRONLY | (append ? O_APPEND : O_TRUNC));
    ASSERT_GE(fd, 0);
    Result r = run({"a.r"}, {.stdout_fd = fd});
    ::close(fd);
    EXPECT_EQ(r.err, cannot_include(2));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(path("defs.r")), (append ? "z = 3\n" : "") + std::string("      x = 1\n      y = 2\n"));
    auto after = snapshot();
    after.erase("defs.r");
    auto expected = before;
    expected.erase("defs.r");
    EXPECT_EQ(after, expected);
  }
}

TEST_F(OutputFile, ASourceThatIsTheStandardOutputIsNotRead) {
  const Program big = statements(20000);
  write_file(path("a.r"), big.source);
  const auto before = snapshot();
  int fd = ::open(path("a.r").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  Result r = run({"a.r"}, {.stdout_fd = fd});
  ::close(fd);
  EXPECT_EQ(r.err, "a.r: cannot open.\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(snapshot(), before);
}

// More than one output buffer goes out before the include is read: read
// back, the output would grow without end.
TEST_F(OutputFile, ALargeSourceThatIncludesItsOutputEnds) {
  const Program big = statements(20000);
  write_file(path("big.r"), big.source + "include defs.r\n");
  write_file(path("defs.r"), "z = 3\n");
  for (const std::string output : {"defs.r", "./defs.r"}) {
    SCOPED_TRACE(output);
    const auto before = snapshot();
    Result r = run({"-o", output, "big.r"});
    EXPECT_EQ(r.err, output + ": cannot create.\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(snapshot(), before);
  }
  int fd = ::open(path("defs.r").c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  Result r = run({"big.r"}, {.stdout_fd = fd});
  ::close(fd);
  EXPECT_EQ(r.err, cannot_include(20001));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(checksum(read_file(path("defs.r"))), checksum(big.fortran));
}

TEST_F(OutputFile, AnOutputInADirectoryTheRunCannotWriteIsWrittenInPlace) {
  const Program big = statements(20000);
  write_file(path("a.r"), "x = 1\n");
  write_file(path("inc.r"), "x = 1\ninclude ro/out.f\ny = 2\n");
  write_file(path("big.r"), big.source + "include ro/out.f\n");
  fs::create_directory(path("ro"));
  write_file(path("ro/out.f"), "old\n");
  write_file(path("ro/locked.f"), "locked\n");
  fs::permissions(path("ro/out.f"), fs::perms(0666));
  fs::permissions(path("ro/locked.f"), fs::perms(0444));
  fs::permissions(path("ro"), fs::perms(0555));
  const Options unprivileged = {.unprivileged = true};
  if (const std::string why = reach_unprivileged(); !why.empty())
    GTEST_SKIP() << "needs a run as a user other than root: " << why;

  Result plain = run({"a.r", "ro/out.f"}, unprivileged);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(read_file(path("ro/out.f")), "      x = 1\n");
  EXPECT_EQ(mode_of(path("ro/out.f")), "666");

  // Written in place, the output is not read back as an include.
  Result included = run({"inc.r", "ro/out.f"}, unprivileged);
  EXPECT_EQ(included.err, cannot_include(2));
  EXPECT_EQ(included.status, 1);
  EXPECT_EQ(read_file(path("ro/out.f")), "      x = 1\n      y = 2\n");
  Result large = run({"big.r", "ro/out.f"}, unprivileged);
  EXPECT_EQ(large.err, cannot_include(20001));
  EXPECT_EQ(large.status, 1);
  EXPECT_EQ(checksum(read_file(path("ro/out.f"))), checksum(big.fortran));

  // Another user's file in a sticky directory (as in /tmp) may be written
  // but not replaced.
  fs::create_directory(path("sticky"));
  write_file(path("sticky/out.f"), "old\n");
  fs::permissions(path("sticky/out.f"), fs::perms(0666));
  fs::permissions(path("sticky"), fs::perms(01777));
  const auto sticky_before = snapshot();
  Result sticky = run({"a.r", "sticky/out.f"}, unprivileged);
  EXPECT_EQ(sticky.err, "");
  EXPECT_EQ(sticky.status, 0);
  EXPECT_EQ(read_file(path("sticky/out.f")), "      x = 1\n");
  auto sticky_after = snapshot();
  sticky_after.erase("sticky/out.f");
  auto sticky_expected = sticky_before;
  sticky_expected.erase("sticky/out.f");
  EXPECT_EQ(sticky_after, sticky_expected);

  // A file the run may not write, or may not create, is refused as before.
  const auto before = snapshot();
  for (const std::string output : {"ro/locked.f", "ro/new.f"}) {
    SCOPED_TRACE(output);
    Result r = run({"a.r", output}, unprivileged);
    EXPECT_EQ(r.err, output + ": cannot create.\n");
    EXPECT_EQ(r.status, 1);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(OutputFile, DevicesAndPipesAreWrittenInPlace) {
  write_file(path("a.r"), "x = 1\n");
  const auto before = snapshot();

  Result null = run({"a.r", "/dev/null"});
  EXPECT_EQ(null.err, "");
  EXPECT_EQ(null.status, 0);

  // The standard output named as a file: a regular file, then a pipe.
  Result to_file = run({"a.r", "/dev/stdout"});
  EXPECT_EQ(to_file.err, "");
  EXPECT_EQ(to_file.out, "      x = 1\n");
  EXPECT_EQ(to_file.status, 0);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  Result to_pipe = run({"a.r", "/dev/stdout"}, {.stdout_fd = fds[1]});
  ::close(fds[1]);
  char buf[64];
  ssize_t n = ::read(fds[0], buf, sizeof buf);
  ::close(fds[0]);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "      x = 1\n");
  EXPECT_EQ(to_pipe.err, "");
  EXPECT_EQ(to_pipe.status, 0);
  EXPECT_EQ(snapshot(), before);

  // A FIFO stays a FIFO and gets the Fortran.
  ASSERT_EQ(::mkfifo(path("out.fifo").c_str(), 0644), 0);
  const auto with_fifo = snapshot();
  pid_t pid = start({"a.r", "out.fifo"});
  int fifo = ::open(path("out.fifo").c_str(), O_RDONLY);
  ASSERT_GE(fifo, 0);
  std::string got;
  while ((n = ::read(fifo, buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(n));
  ::close(fifo);
  Result to_fifo = finish(pid);
  EXPECT_EQ(got, "      x = 1\n");
  EXPECT_EQ(to_fifo.status, 0);
  EXPECT_EQ(snapshot(), with_fifo);
}

TEST_F(OutputFile, TheNewOutputKeepsTheOldPermissionsAndLinks) {
  write_file(path("a.r"), "x = 1\n");
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
    write_file(path("out.f"), "old\n");
    fs::permissions(path("out.f"), mode);
    const std::string expected = mode_of(path("out.f"));
    SCOPED_TRACE(expected);
    Result r = run({"a.r", "out.f"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(path("out.f")), "      x = 1\n");
    EXPECT_EQ(mode_of(path("out.f")), expected);
  }

  // A link stays a link, and its target gets the Fortran and keeps its mode.
  fs::create_directories(path("sub"));
  fs::create_directories(path("real"));
  write_file(path("real/out.f"), "old\n");
  fs::permissions(path("real/out.f"), fs::perms(0640));
  fs::create_symlink("../real/out.f", path("sub/link.f"));
  fs::create_symlink("sub/link.f", path("chain.f"));
  fs::create_symlink("real/new.f", path("dangling.f"));
  for (const std::string output : {"sub/link.f", "chain.f"}) {
    SCOPED_TRACE(output);
    write_file(path("real/out.f"), "old\n");
    Result r = run({"a.r", output});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(fs::read_symlink(path("sub/link.f")), "../real/out.f");
    EXPECT_EQ(fs::read_symlink(path("chain.f")), "sub/link.f");
    EXPECT_EQ(read_file(path("real/out.f")), "      x = 1\n");
    EXPECT_EQ(mode_of(path("real/out.f")), "640");
  }
  Result r = run({"a.r", "dangling.f"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fs::is_symlink(path("dangling.f")));
  EXPECT_EQ(read_file(path("real/new.f")), "      x = 1\n");

  // The output is a new file: another name of the old one keeps the old text.
  write_file(path("old.f"), "old\n");
  fs::create_hard_link(path("old.f"), path("other.f"));
  EXPECT_EQ(run({"a.r", "old.f"}).status, 0);
  EXPECT_EQ(read_file(path("old.f")), "      x = 1\n");
  EXPECT_EQ(read_file(path("other.f")), "old\n");
}

// The source is a FIFO fed slowly, so that the run is killed in the middle
// of its translation, with output already in its temporary file.
TEST_F(OutputFile, ARunEndedByASignalLeavesTheOldOutput) {
  ASSERT_EQ(::mkfifo(path("src.fifo").c_str(), 0644), 0);
  write_file(path("out.f"), "old\n");
  fs::permissions(path("out.f"), fs::perms(0640));
  const auto before = snapshot();
  const Program part = statements(10000);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    pid_t pid = start({"src.fifo", "out.f"});
    int fifo = open_fifo_writer("src.fifo");
    ASSERT_GE(fifo, 0);
    write_all(fifo, part.source);
    EXPECT_NE(wait_for_temp("out.f"), "");
    ASSERT_EQ(::kill(pid, sig), 0);
    int wstatus = 0;
    EXPECT_EQ(::waitpid(pid, &wstatus, 0), pid);
    ::close(fifo);
    EXPECT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == sig) << wstatus;
    EXPECT_EQ(snapshot(), before);
  }

  // A signal the caller ignores (as nohup does) does not end the run.
  pid_t pid = start({"src.fifo", "out.f"}, {.ignore_hup = true});
  int fifo = open_fifo_writer("src.fifo");
  ASSERT_GE(fifo, 0);
  write_all(fifo, part.source);
  EXPECT_NE(wait_for_temp("out.f"), "");
  ASSERT_EQ(::kill(pid, SIGHUP), 0);
  write_all(fifo, "y = 2\n");
  ::close(fifo);
  Result r = finish(pid);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(checksum(read_file(path("out.f"))), checksum(part.fortran + "      y = 2\n"));
  EXPECT_EQ(mode_of(path("out.f")), "640");
}

TEST_F(OutputFile, TheTemporaryFileIsNotReadAsAnInclude) {
  ASSERT_EQ(::mkfifo(path("src.fifo").c_str(), 0644), 0);
  const Program part = statements(10000);
  pid_t pid = start({"src.fifo", "out.f"});
  int fifo = open_fifo_writer("src.fifo");
  ASSERT_GE(fifo, 0);
  write_all(fifo, part.source);
  const std::string temp = wait_for_temp("out.f");
  ASSERT_NE(temp, "");
  write_all(fifo, "include " + temp + "\ny = 2\n");
  ::close(fifo);
  Result r = finish(pid);
  EXPECT_EQ(r.err, cannot_include(10001));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(checksum(read_file(path("out.f"))), checksum(part.fortran + "      y = 2\n"));
  EXPECT_FALSE(fs::exists(path(temp)));
}

}  // namespace
