// Command line: options, SOURCE and an optional OUTPUT, in any order. An
// argument is an option when it begins with '-' and is longer than "-";
// "--" ends the options, and every argument after it is an operand.
#include "driver/options.h"

#include <cstring>
#include <utility>

#include "driver/definition_option.h"

#ifndef RATFOR_VERSION
#error "RATFOR_VERSION must be defined by the build"
#endif

namespace ratfor {

// Turns argv into one CommandLine value and supplies the usage, help and version texts.
// parse_command_line prints nothing and does not exit: the outcome stands in action, and
// usage_error puts the wording of a failure in message, which stays empty when the number of
// operands or outputs is wrong. kHelpText repeats in words what the comparisons in
// parse_command_line accept, so a new option has to be added in both places.
const char kUsageText[] = "usage: ratfor <input file> [output file]\n";

const char kTryHelp[] = "Try 'ratfor --help' for more information.\n";

const char kHelpText[] =
    "usage: ratfor [OPTION]... SOURCE [OUTPUT]\n"
    "Translates the Ratfor program in SOURCE into fixed-form Fortran, written\n"
    "to OUTPUT or to the standard output; SOURCE - reads the standard input.\n"
    "An existing OUTPUT whose name ends in .r is refused as a source; -o FILE\n"
    "writes any file. Diagnostics go to the standard error stream; the exit\n"
    "status is 0 for a translation without errors (warnings do not count).\n"
    "\n"
    "Options (before or after SOURCE; -- ends them):\n"
    "  -I DIR, -IDIR      look for an include file that does not open as\n"
    "                     written, nor beside the file that includes it, in\n"
    "                     DIR too; repeatable, searched in order\n"
    "  -D NAME=TEXT, -DNAME=TEXT\n"
    "                     define NAME before the first line, as\n"
    "                     'define NAME TEXT' would; -D NAME defines it as 1\n"
    "  -o FILE            write the Fortran to FILE, as OUTPUT does\n"
    "  -MF FILE           also write a make rule to FILE: the output depends\n"
    "                     on SOURCE and every include file opened\n"
    "  -MT TARGET         the target of that rule instead of OUTPUT\n"
    "  -MP                add an empty rule for each include file\n"
    "  --line-markers     mark the Fortran with the Ratfor file and line that\n"
    "                     each line comes from, for compilers and debuggers\n"
    "  --diagnostics=gnu  report as NAME:LINE: error: MESSAGE, one line each\n"
    "                     (a failed include with its reason; where what an\n"
    "                     end of input leaves open was opened, as a note)\n"
    "  -w                 report no warnings\n"
    "  -Werror            make warnings errors, which fail the run\n"
    "  -h, --help         show this summary\n"
    "  --version          show the version\n";

std::string version_text() { return std::string("ratfor ") + RATFOR_VERSION + "\n"; }

namespace {

CommandLine usage_error(std::string message) {
  CommandLine cl;
  cl.action = Action::kUsageError;
  cl.message = std::move(message);
  return cl;
}

bool is_option(const char* arg) { return arg[0] == '-' && arg[1] != 0; }

// "ratfor: option 'OPTION' needs an argument\n"
CommandLine missing_argument(const char* option) {
  return usage_error(std::string("ratfor: option '") + option + "' needs an argument\n");
}

// -D NAME=TEXT, or NAME alone, which means 1: an empty result, or what is wrong.
std::string add_definition(Settings& settings, const char* arg) {
  const char* equals = std::strchr(arg, '=');
  Definition d;
  d.name = equals ? std::string(arg, equals) : std::string(arg);
  const std::string written = equals ? std::string(equals + 1) : std::string("1");
  std::string problem = definition_of(d.name, written, &d.text);
  if (!problem.empty()) return "ratfor: option '-D " + std::string(arg) + "': " + problem + "\n";
  settings.definitions.push_back(std::move(d));
  return "";
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine cl;
  std::vector<const char*> operands;
  bool options_ended = false;
  bool output_by_option = false;
  int i = 1;
  // The argument of the option at argv[i], or null when none follows.
  auto argument = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
  for (; i < argc; ++i) {
    const char* arg = argv[i];
    if (options_ended || !is_option(arg)) {
      operands.push_back(arg);
      continue;
    }
    if (std::strcmp(arg, "--") == 0) {
      options_ended = true;
      continue;
    }
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      cl.action = Action::kHelp;
      return cl;
    }
    if (std::strcmp(arg, "--version") == 0) {
      cl.action = Action::kVersion;
      return cl;
    }
    if (std::strcmp(arg, "--line-markers") == 0) {
      cl.settings.line_markers = true;
    } else if (std::strcmp(arg, "--diagnostics=gnu") == 0) {
      cl.settings.gnu_diagnostics = true;
    } else if (std::strcmp(arg, "-w") == 0) {
      cl.settings.suppress_warnings = true;
    } else if (std::strcmp(arg, "-Werror") == 0) {
      cl.settings.warnings_are_errors = true;
    } else if (std::strcmp(arg, "-MP") == 0) {
      cl.phony_includes = true;
    } else if (std::strncmp(arg, "-I", 2) == 0) {
      const char* dir = arg[2] ? arg + 2 : argument();
      if (!dir) return missing_argument("-I");
      cl.settings.include_dirs.push_back(dir);
    } else if (std::strncmp(arg, "-D", 2) == 0) {
      const char* definition = arg[2] ? arg + 2 : argument();
      if (!definition) return missing_argument("-D");
      std::string problem = add_definition(cl.settings, definition);
      if (!problem.empty()) return usage_error(problem);
    } else if (std::strcmp(arg, "-o") == 0 || std::strcmp(arg, "-MF") == 0 || std::strcmp(arg, "-MT") == 0) {
      const char* value = argument();
      if (!value) return missing_argument(arg);
      if (arg[1] == 'o') {
        if (output_by_option) return usage_error("ratfor: option '-o' given twice\n");
        output_by_option = true;
        cl.output_named = true;
        cl.output = value;
      } else if (arg[2] == 'F') {
        cl.depfile_named = true;
        cl.depfile = value;
      } else {
        cl.targets.push_back(value);
      }
    } else {
      return usage_error(std::string("ratfor: unknown option '") + arg + "'\n");
    }
  }

  if (operands.empty()) return usage_error(argc > 1 ? "ratfor: no SOURCE given\n" : "");
  if (operands.size() > 2) return usage_error(std::string("ratfor: extra operand '") + operands[2] + "'\n");
  cl.source = operands[0];
  if (operands.size() == 2) {
    if (output_by_option)
      return usage_error(std::string("ratfor: OUTPUT '") + operands[1] + "' given as well as '-o'\n");
    cl.output_named = true;
    cl.output_is_operand = true;
    cl.output = operands[1];
  }
  if (cl.depfile_named && cl.targets.empty() && !cl.output_is_file())
    return usage_error("ratfor: -MF needs an output file or -MT TARGET\n");
  cl.action = Action::kTranslate;
  return cl;
}

}  // namespace ratfor
