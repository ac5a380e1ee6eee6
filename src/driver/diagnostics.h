// Diagnostics: the report of each error on the error stream (two lines, or
// one in the form compilers use, for editors and build logs), and the stop
// of a run after a fatal error. A message that begins with "warning:" is a
// warning: reported like an error, it does not fail the run unless
// -Werror makes it one, and -w leaves it out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ratfor {

struct IncludeState;
struct Settings;

/// Thrown by fatal_error to unwind a translation back to its entry point,
/// which flushes the output written so far and ends with status 1.
struct FatalExit {};

/// Where reports go, and whether any has been written.
struct Diagnostics {
  std::FILE* file = nullptr;             ///< the error stream, when reports go to a stream
  std::string* text = nullptr;           ///< collected reports, when a test reads them back
  const IncludeState* include = nullptr; ///< names the current line and include file
  const Settings* settings = nullptr;    ///< the report form and the main source's name
  bool any = false;                      ///< some report that fails the run has been written
  bool warned = false;                   ///< some warning has been reported
  uint64_t stop_after_bytes = 0;         ///< see Settings; 0 for no bound
  uint64_t bytes_written = 0;            ///< output and reports so far, counted against the bound
  bool stopped = false;                  ///< the bound has stopped the run
  bool in_translation = false;           ///< the parse loop runs: a stop unwinds it
  bool reader_gone = false;              ///< the output's reader went away; the run ends quietly

  /// Counts `n` bytes of output or reports; past the bound, stops the run
  /// (once) by throwing FatalExit.
  void count_written(std::size_t n) {
    bytes_written += n;
    if (stop_after_bytes && bytes_written > stop_after_bytes && !stopped) stop();
  }

  /// The reader of the output has gone away (a closed pipe): nothing more
  /// can be delivered, so the translation ends at once, without a report.
  void lose_reader() {
    if (reader_gone) return;
    reader_gone = true;
    if (in_translation) throw FatalExit{};
  }

  /// Reports `message` at the current line and file; translation goes on.
  void syntax_error(const char* message);
  /// syntax_error, with what the one-line form adds after the message, its
  /// period dropped: `MESSAGE: DETAIL` (the file and the reason of a failed
  /// include). The two-line form is the message alone.
  void syntax_error(const char* message, const std::string& detail);
  /// In the one-line form only: `NAME:LINE: note: MESSAGE`, a line that says
  /// more of the report before it; the two-line form has no notes.
  void note(const std::string& name, int64_t line, const std::string& message);
  /// Reports `message` and ends the translation.
  [[noreturn]] void fatal_error(const char* message);

 private:
  void report(const char* message, const std::string* detail);
  void write(const char* s, std::size_t n);
  [[noreturn]] void stop();
};

/// True for a message that is a warning.
bool is_warning(const char* message);

/// The message of a file named on the command line that failed: "NAME: WHAT.\n",
/// or in the one-line form "ratfor: NAME: WHAT: REASON\n".
std::string file_failure(bool gnu, const std::string& name, const char* what, const std::string& reason);

}  // namespace ratfor
