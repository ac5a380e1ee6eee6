// Reporter: the interface through which the stages of a translation report
// what they find in its input. The reading chain owns it, so that nothing
// below the driver depends on the driver: the driver's diagnostics implement
// it, and until a translation is given them its reports go nowhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "input/chars.h"

namespace ratfor {

/// Thrown by fatal_error to unwind a translation back to its entry point,
/// which flushes the output written so far and ends with status 1.
struct FatalExit {};

/// Where errors in the input are reported, and what the run writes counted.
class Reporter : public CharReporter {
 public:
  /// Reports `message` at the current line and file; translation goes on.
  virtual void syntax_error(const char* message) = 0;
  /// syntax_error, with what the one-line form adds after the message, its
  /// period dropped: `MESSAGE: DETAIL` (the file and the reason of a failed
  /// include). The two-line form is the message alone.
  virtual void syntax_error(const char* message, const std::string& detail) = 0;
  /// In the one-line form only: `NAME:LINE: note: MESSAGE`, a line that says
  /// more of the report before it.
  virtual void note(const std::string& name, int64_t line, const std::string& message) = 0;
  /// The reader of the output has gone away (a closed pipe): the translation
  /// ends at once, without a report.
  virtual void lose_reader() = 0;
  /// Counts `n` bytes of output; past the run's bound (Settings::
  /// stop_after_bytes) it ends the translation by throwing FatalExit.
  virtual void count_written(std::size_t n) = 0;

 protected:
  ~Reporter() = default;
};

/// Reports that go nowhere; a fatal error still ends the translation.
class NoReporter final : public Reporter {
 public:
  [[noreturn]] void fatal_error(const char*) override { throw FatalExit{}; }
  void read_error(int) override {}
  void syntax_error(const char*) override {}
  void syntax_error(const char*, const std::string&) override {}
  void note(const std::string&, int64_t, const std::string&) override {}
  void lose_reader() override {}
  void count_written(std::size_t) override {}
};

}  // namespace ratfor
