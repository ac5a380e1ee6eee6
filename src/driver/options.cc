// Command line: options before SOURCE, then SOURCE and an optional OUTPUT.
// An argument is an option when it begins with '-' and is longer than "-";
// "--" ends the options, and the first other argument ends them too.
#include "driver/options.h"

#include <cstring>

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

const char kHelpText[] =
    "usage: ratfor [OPTION]... SOURCE [OUTPUT]\n"
    "Translates the Ratfor program in SOURCE into fixed-form Fortran, written\n"
    "to OUTPUT or to the standard output; SOURCE - reads the standard input.\n"
    "Diagnostics go to the standard error stream; the exit status is 0 only\n"
    "for a translation without any diagnostic.\n"
    "\n"
    "Options (only before SOURCE; -- ends them):\n"
    "  -I DIR, -IDIR      look for an include file that does not open as\n"
    "                     written in DIR too; repeatable, searched in order\n"
    "  -o FILE            write the Fortran to FILE, as OUTPUT does\n"
    "  -MF FILE           also write a make rule to FILE: the output depends\n"
    "                     on SOURCE and every include file opened\n"
    "  -MT TARGET         the target of that rule instead of OUTPUT\n"
    "  -MP                add an empty rule for each include file\n"
    "  --line-markers     mark the Fortran with the Ratfor file and line that\n"
    "                     each line comes from, for compilers and debuggers\n"
    "  --diagnostics=gnu  report as NAME:LINE: error: MESSAGE, one line each\n"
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

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine cl;
  int i = 1;
  // The argument of the option at argv[i], or null when none follows.
  auto argument = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
  // An option with a separate value moves i twice, once in argument and once here: for -I inc a.r,
  // i goes from 1 to 2 to 3. argument takes the next word whatever it looks like, so -o -- names
  // an output called --.
  for (; i < argc && is_option(argv[i]); ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) {
      // The break skips the loop's own step, so -- is passed over here.
      ++i;
      break;
    }
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      // Returns at once, so the words after it are not checked.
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
    } else if (std::strcmp(arg, "-MP") == 0) {
      cl.phony_includes = true;
    } else if (std::strncmp(arg, "-I", 2) == 0) {
      // -Iinc has its value from the third character on; a bare -I takes the next word.
      const char* dir = arg[2] ? arg + 2 : argument();
      if (!dir) return usage_error(std::string("ratfor: option '-I' needs an argument\n"));
      cl.settings.include_dirs.push_back(dir);
    } else if (std::strcmp(arg, "-o") == 0 || std::strcmp(arg, "-MF") == 0 || std::strcmp(arg, "-MT") == 0) {
      const char* value = argument();
      if (!value) return usage_error(std::string("ratfor: option '") + arg + "' needs an argument\n");
      // The second character tells -o from the other two, and the third tells -MF from -MT. A
      // repeated -MF replaces the file and -MT adds a target, but a second -o is refused.
      if (arg[1] == 'o') {
        if (cl.output_named) return usage_error("");  // two outputs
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

  int positional = argc - i;
  if (positional < 1 || positional > 2) return usage_error("");
  cl.source = argv[i];
  if (positional == 2) {
    if (cl.output_named) return usage_error("");  // -o and OUTPUT both
    cl.output_named = true;
    cl.output = argv[i + 1];
  }
  // The rule needs a target, and OUTPUT may have supplied it, so this check waits until the
  // operands are read.
  if (cl.depfile_named && cl.targets.empty() && !cl.output_is_file())
    return usage_error("ratfor: -MF needs an output file or -MT TARGET\n");
  cl.action = Action::kTranslate;
  return cl;
}

}  // namespace ratfor
