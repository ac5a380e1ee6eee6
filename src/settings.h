// What the command line chose for one translation. The defaults are a run
// without options, which behaves as the translator always has.
#pragma once

#include <string>
#include <vector>

namespace ratfor {

/// The choices of one run that change what it reads, writes or reports.
struct Settings {
  std::string source_name;                ///< the main source as reports and line markers name it
  std::vector<std::string> include_dirs;  ///< where include files that do not open as written are looked for
  bool line_markers = false;              ///< write `# N "NAME"` lines that give each Fortran line its Ratfor origin
  bool gnu_diagnostics = false;           ///< one-line reports in the `NAME:LINE: error: MESSAGE` form
};

}  // namespace ratfor
