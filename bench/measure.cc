// bench_measure: times a command over input files, best of several runs.
//
//   bench_measure [--runs N] [--stdout] --out FILE --in FILE [--in FILE ...]
//                 -- PROGRAM ARG...
//
// One run executes PROGRAM once per input, one after another, with "{in}" in
// an argument replaced by the input's name and "{out}" by the output's; with
// --stdout the standard output goes to the output file. The output file is
// removed before each execution, so every one writes a new file. The time of a
// run is the wall time of all its executions; the best run is reported.
//
// Every execution must exit with status 0 and write nothing on the standard
// error stream: a benchmark of a translation that reported a diagnostic would
// measure the wrong thing, so that ends the measurement with status 1.
//
// Prints one line: the best time in seconds, and the peak resident memory of
// any one execution in KiB (from the rusage that wait4 returns).
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
  int runs = 5;
  bool to_stdout = false;
  std::string out;
  std::vector<std::string> inputs;
  std::vector<std::string> command;
};

int usage() {
  std::fputs("usage: bench_measure [--runs N] [--stdout] --out FILE --in FILE... -- PROGRAM ARG...\n", stderr);
  return 2;
}

std::string substitute(std::string arg, const std::string& in, const std::string& out) {
  for (auto [key, value] : {std::pair<std::string_view, const std::string&>{"{in}", in}, {"{out}", out}}) {
    for (size_t at; (at = arg.find(key)) != std::string::npos;) arg.replace(at, key.size(), value);
  }
  return arg;
}

/// Runs the command on one input; returns false (after saying why) when it
/// fails or writes to stderr. Raises `peak_kib` to the child's peak RSS.
bool execute(const Options& o, const std::string& in, const std::string& err_path, long& peak_kib) {
  std::vector<std::string> args;
  for (const auto& a : o.command) args.push_back(substitute(a, in, o.out));
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) {
    std::perror("bench_measure: fork");
    return false;
  }
  if (pid == 0) {
    int null_in = open("/dev/null", O_RDONLY);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (null_in < 0 || err < 0) _exit(126);
    dup2(null_in, 0);
    dup2(err, 2);
    if (o.to_stdout) {
      int out = open(o.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0) _exit(126);
      dup2(out, 1);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) < 0) {
    std::perror("bench_measure: wait4");
    return false;
  }
  if (usage.ru_maxrss > peak_kib) peak_kib = usage.ru_maxrss;
  struct stat st {};
  bool quiet = stat(err_path.c_str(), &st) == 0 && st.st_size == 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !quiet) {
    std::fprintf(stderr, "bench_measure: %s on %s: %s%s\n", o.command[0].c_str(), in.c_str(),
                 WIFEXITED(status) ? "exit status " : "killed by signal ",
                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status)).c_str());
    if (!quiet) std::fprintf(stderr, "bench_measure: it wrote diagnostics, see %s\n", err_path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--stdout") {
      o.to_stdout = true;
    } else if (i + 1 < argc && a == "--runs") {
      o.runs = std::atoi(argv[++i]);
    } else if (i + 1 < argc && a == "--out") {
      o.out = argv[++i];
    } else if (i + 1 < argc && a == "--in") {
      o.inputs.emplace_back(argv[++i]);
    } else {
      return usage();
    }
  }
  for (; i < argc; ++i) o.command.emplace_back(argv[i]);
  if (o.command.empty() || o.inputs.empty() || o.out.empty() || o.runs < 1) return usage();

  std::string err_path = o.out + ".stderr";
  double best = 0;
  long peak_kib = 0;
  for (int run = 0; run < o.runs; ++run) {
    double seconds = 0;
    for (const auto& in : o.inputs) {
      unlink(o.out.c_str());
      auto start = std::chrono::steady_clock::now();
      if (!execute(o, in, err_path, peak_kib)) return 1;
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (run == 0 || seconds < best) best = seconds;
  }
  unlink(err_path.c_str());
  std::printf("%.6f %ld\n", best, peak_kib);
  return 0;
}
