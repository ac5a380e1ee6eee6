// The translator's entry points: a whole run from a command line, and an
// in-process translation of a text for tests and tools.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "settings.h"

namespace ratfor {

/// What one in-process translation produced.
struct TranslationResult {
  std::string output;       ///< the Fortran text
  std::string diagnostics;  ///< every report, in order
  int status = 0;           ///< 0 when no error was reported (warnings do not count), else 1
  bool stopped = false;     ///< the run passed Settings::stop_after_bytes and was stopped
};

/// Translates `source` held in memory; include files are opened from disk.
TranslationResult translate_text(std::string_view source, const Settings& settings = {});

/// Runs `ratfor SOURCE [OUTPUT]`: writes the Fortran to OUTPUT or `out`, the
/// reports to `err`, and returns the exit status (0 without errors, 1 otherwise).
/// `base` holds what no option chooses (the tests' choice of reading chain).
int run_command_line(int argc, const char* const* argv, std::FILE* out, std::FILE* err,
                     const Settings& base = {});

}  // namespace ratfor
