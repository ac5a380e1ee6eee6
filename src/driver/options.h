// Command line: `ratfor [OPTION]... SOURCE [OUTPUT]` read into what the run
// is to do. Parsing writes nothing and opens nothing, so that a bad command
// line leaves every file as it was and a test can check it in-process.
#pragma once

#include <string>
#include <vector>

#include "settings.h"

namespace ratfor {

/// What a command line asks for.
enum class Action {
  kTranslate,   ///< translate SOURCE
  kHelp,        ///< -h, --help: the summary of usage and options
  kVersion,     ///< --version
  kUsageError,  ///< a bad command line: `message` (if any), then the usage text
};

/// A command line, parsed.
struct CommandLine {
  Action action = Action::kUsageError;
  std::string message;               ///< for kUsageError: a line naming the bad option, or empty
  Settings settings;                 ///< include_dirs, line_markers, gnu_diagnostics (source_name is set by the run)
  std::string source;                ///< the source's name; "-" is the standard input
  bool output_named = false;         ///< an OUTPUT or -o was given
  std::string output;                ///< the output's name, when named; "-" is the standard output
  bool depfile_named = false;        ///< -MF was given
  std::string depfile;               ///< -MF: where the make rule goes
  std::vector<std::string> targets;  ///< -MT: the rule's targets; none means OUTPUT
  bool phony_includes = false;       ///< -MP: an empty rule for each include file

  /// The source is the standard input.
  bool source_is_stdin() const { return source == "-"; }
  /// The output is a named file, not the standard output.
  bool output_is_file() const { return output_named && output != "-"; }
};

/// Reads `argv[1..argc-1]`. Options are recognised only before SOURCE.
CommandLine parse_command_line(int argc, const char* const* argv);

/// The usage text that a bad command line ends with.
extern const char kUsageText[];

/// The summary that -h and --help print.
extern const char kHelpText[];

/// What --version prints: "ratfor " and the version, and a line end.
std::string version_text();

}  // namespace ratfor
