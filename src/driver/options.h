// Command line: `ratfor [OPTION]... SOURCE [OUTPUT]`, options before or
// after the operands, read into what the run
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
  kUsageError,  ///< a bad command line: `message`, the usage text, and kTryHelp; the usage text alone when no argument was given
};

/// A command line, parsed.
struct CommandLine {
  Action action = Action::kUsageError;
  std::string message;               ///< for kUsageError: a line saying what is wrong; empty without arguments
  Settings settings;                 ///< what the options choose (source_name is set by the run)
  std::string source;                ///< the source's name; "-" is the standard input
  bool output_named = false;         ///< an OUTPUT or -o was given
  bool output_is_operand = false;    ///< it was named by OUTPUT, not by -o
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

/// Reads `argv[1..argc-1]`. Options are recognised before and after the
/// operands, up to "--".
CommandLine parse_command_line(int argc, const char* const* argv);

/// The usage text that a bad command line shows.
extern const char kUsageText[];

/// The line after the usage text of a bad command line with arguments.
extern const char kTryHelp[];

/// The summary that -h and --help print.
extern const char kHelpText[];

/// What --version prints: "ratfor " and the version, and a line end.
std::string version_text();

}  // namespace ratfor
