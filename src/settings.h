// What the command line chose for one translation. The defaults are a run
// without options, which behaves as the translator always has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ratfor {

/// A name that the command line defines before the first line of the source.
struct Definition {
  std::string name;
  std::string text;  ///< the replacement text, as a define statement would store it
};

/// The choices of one run that change what it reads, writes or reports.
struct Settings {
  std::string source_name;                ///< the main source as reports and line markers name it
  std::vector<std::string> include_dirs;  ///< where include files that do not open as written are looked for
  bool line_markers = false;              ///< write `# N "NAME"` lines that give each Fortran line its Ratfor origin
  bool gnu_diagnostics = false;           ///< one-line reports in the `NAME:LINE: error: MESSAGE` form
  bool suppress_warnings = false;         ///< -w: warnings are not reported
  bool warnings_are_errors = false;       ///< -Werror: a warning fails the run as an error does
  std::vector<Definition> definitions;    ///< -D: entered in order after the built-in ones

  // Not chosen by the command line: for the tests and the fuzz target.

  /// Plain text takes the fast paths of the reading chain; false reads every
  /// token through the reference chain alone, which must give the same run.
  bool fast_paths = true;
  /// Where the machine has the instructions for them, a statement's copy
  /// takes spans of 32 bytes; false keeps it to the 16-byte form that other
  /// machines run, so that the tests and the fuzz target check both here.
  bool wide_spans = true;
  /// Once output and reports together pass this many bytes the run stops, as
  /// after a fatal error but with no report; 0 for no bound. The fuzz target
  /// bounds inputs that expand into millions of reports with it.
  uint64_t stop_after_bytes = 0;
};

}  // namespace ratfor
