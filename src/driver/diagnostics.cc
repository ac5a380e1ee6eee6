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
}

void Diagnostics::fatal_error(const char* message) {
  syntax_error(message);
  throw FatalExit{};
}

int int_to_text(int value, char* buffer, int size) {
  int16_t v = static_cast<int16_t>(value);
  bool negative = v < 0;
  uint32_t magnitude = negative ? static_cast<uint32_t>(-static_cast<int32_t>(v)) : static_cast<uint32_t>(v);
  int n = 0;
  do {
    buffer[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && n < size - 2);
  if (negative) buffer[n++] = '-';
  buffer[n] = 0;
  for (int i = 0, j = n - 1; i < j; ++i, --j) {
    char t = buffer[i];
    buffer[i] = buffer[j];
    buffer[j] = t;
  }
  return n - 1;
}

}  // namespace ratfor
