// Diagnostics: "error at line N[ in NAME]: " and the message on a line of its own.
#include "driver/diagnostics.h"

#include <cstdint>
#include <cstring>

#include "input/token_reader.h"

namespace ratfor {

namespace {

// The name of the innermost include file, or null when the current file has
// no recorded name (the main source, or a name that did not fit the stack).
const char* current_file_name(const IncludeState& inc) {
  if (inc.include_level <= 0 || !inc.name_recorded[inc.include_level]) return nullptr;
  if (inc.file_names_length == 0) return nullptr;
  int i = inc.file_names_length - 1;  // the terminator of the last name
  while (i > 0 && inc.file_names[i - 1] != 0) --i;
  return inc.file_names + i;
}

}  // namespace

void Diagnostics::write(const char* s, std::size_t n) {
  any = true;
  if (text) text->append(s, n);
  if (file) std::fwrite(s, 1, n, file);
}

void Diagnostics::syntax_error(const char* message) {
  std::string report = "error at line ";
  if (include) {
    int level = include->include_level < 0 ? 0 : include->include_level;
    report += std::to_string(include->line_number[level]);
    if (const char* name = current_file_name(*include)) {
      report += " in ";
      report += name;
    }
  } else {
    report += "1";
  }
  report += ": \n      ";
  report += message;
  report += '\n';
  write(report.data(), report.size());
  count_written(report.size());
}

void Diagnostics::stop() {
  stopped = true;
  throw FatalExit{};
}

void Diagnostics::fatal_error(const char* message) {
  syntax_error(message);
  throw FatalExit{};
}


}  // namespace ratfor
