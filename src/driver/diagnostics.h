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

#include "input/include_state.h"
#include "input/reporter.h"
#include "settings.h"

namespace ratfor {

struct Context;

/// Where reports go, and whether any has been written.
struct Diagnostics final : Reporter {
  std::FILE* file = nullptr;             ///< the error stream, when reports go to a stream
  std::string* text = nullptr;           ///< collected reports, when a test reads them back
  const IncludeState* include = nullptr; ///< names the current line and include file
  const Settings* settings = nullptr;    ///< the report form and the main source's name
  /// The main source as the messages about files name it ("standard
  /// input" for -); the name in `settings` when empty.
  std::string source_file_name;
  bool any = false;                      ///< some report that fails the run has been written
  uint64_t stop_after_bytes = 0;         ///< see Settings; 0 for no bound
  uint64_t bytes_written = 0;            ///< output and reports so far, counted against the bound
  bool stopped = false;                  ///< the bound has stopped the run
  bool in_translation = false;           ///< the parse loop runs: a stop unwinds it
  bool reader_gone = false;              ///< the output's reader went away; the run ends quietly

  /// Counts `n` bytes of output or reports; past the bound, stops the run
  /// (once) by throwing FatalExit.
  void count_written(std::size_t n) override {
    bytes_written += n;
    if (stop_after_bytes && bytes_written > stop_after_bytes && !stopped) stop();
  }

  /// The reader of the output has gone away (a closed pipe): nothing more
  /// can be delivered, so the translation ends at once, without a report.
  void lose_reader() override {
    if (reader_gone) return;
    reader_gone = true;
    if (in_translation) throw FatalExit{};
  }

  /// Makes these diagnostics the reporter of the translation `cx`, naming
  /// its lines and files.
  void attach(Context& cx);

  /// Reports `message` at the current line and file; translation goes on.
  void syntax_error(const char* message) override;
  /// syntax_error, with what the one-line form adds after the message, its
  /// period dropped: `MESSAGE: DETAIL` (the file and the reason of a failed
  /// include). The two-line form is the message alone.
  void syntax_error(const char* message, const std::string& detail) override;
  /// In the one-line form only: `NAME:LINE: note: MESSAGE`, a line that says
  /// more of the report before it; the two-line form has no notes.
  void note(const std::string& name, int64_t line, const std::string& message) override;
  /// Reports `message` and ends the translation.
  [[noreturn]] void fatal_error(const char* message) override;
  /// Reports that reading the current file failed with the errno `error`,
  /// in the form of the other file errors: "NAME: read error.\n", or
  /// "NAME: error: read error: REASON\n" in the one-line form.
  void read_error(int error) override;

 private:
  // Writes the text of a report to the stream and the collected text, and
  // counts it against the bound.
  void write(const char* s, std::size_t n);
  void report(const char* message, const std::string* detail);
  [[noreturn]] void stop();
};

/// The message of a file named on the command line that failed: "NAME: WHAT.\n",
/// or in the one-line form "ratfor: NAME: WHAT: REASON\n".
std::string file_failure(bool gnu, const std::string& name, const char* what, const std::string& reason);

}  // namespace ratfor
