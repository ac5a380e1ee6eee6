// Diagnostics: "error at line N[ in NAME]: " and the message on a line of
// its own, or "NAME:LINE: error: MESSAGE" in the one-line form.
#include "driver/diagnostics.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "context.h"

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

// True for a message that is a warning.
bool is_warning(const char* message) { return std::strncmp(message, "warning:", 8) == 0; }

// "NAME:LINE: error: MESSAGE" (or "warning:" for a warning that stays one),
// NAME the file that the current line belongs to.
std::string one_line_report(const IncludeState& inc, const Settings& settings, const char* message,
                            bool as_warning, const std::string* detail) {
  std::string report = inc.current_path(settings.source_name);
  report += ':';
  report += std::to_string(inc.line_number[inc.current_level()]);
  if (is_warning(message)) {
    message += std::strlen("warning:");
    while (*message == ' ') ++message;
  }
  report += as_warning ? ": warning: " : ": error: ";
  report += message;
  if (detail) {
    if (!report.empty() && report.back() == '.') report.pop_back();
    report += ": ";
    report += *detail;
  }
  report += '\n';
  return report;
}

}  // namespace

void Diagnostics::attach(Context& cx) {
  include = &cx.include;
  settings = &cx.settings;
  stop_after_bytes = cx.settings.stop_after_bytes;
  cx.report_to(this);
}

void Diagnostics::write(const char* s, std::size_t n) {
  if (text) text->append(s, n);
  if (file) std::fwrite(s, 1, n, file);
  count_written(n);
}

void Diagnostics::syntax_error(const char* message) { report(message, nullptr); }

void Diagnostics::syntax_error(const char* message, const std::string& detail) { report(message, &detail); }

void Diagnostics::report(const char* message, const std::string* detail) {
  const bool warning = is_warning(message);
  const bool as_warning = warning && !(settings && settings->warnings_are_errors);
  if (warning && settings && settings->suppress_warnings) return;
  if (!as_warning) any = true;
  std::string report;
  if (include && settings && settings->gnu_diagnostics) {
    report = one_line_report(*include, *settings, message, as_warning, detail);
  } else {
    report = "error at line ";
    if (include) {
      report += std::to_string(include->line_number[include->current_level()]);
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
  }
  write(report.data(), report.size());
}

void Diagnostics::note(const std::string& name, int64_t line, const std::string& message) {
  if (!(settings && settings->gnu_diagnostics)) return;
  std::string report = name + ':' + std::to_string(line) + ": note: " + message + '\n';
  write(report.data(), report.size());
}

void Diagnostics::read_error(int error) {
  // The file being read is the current level's: an include file by the
  // path it opened by, or the main source.
  const int level = include ? include->include_level : 0;
  std::string name = level > 0 ? include->opened_path[level] : source_file_name;
  if (level <= 0 && name.empty() && settings) name = settings->source_name;
  std::string report = name;
  if (settings && settings->gnu_diagnostics) {
    report += ": error: read error: ";
    report += std::strerror(error);
    report += '\n';
  } else {
    report += ": read error.\n";
  }
  any = true;
  write(report.data(), report.size());
}

void Diagnostics::stop() {
  stopped = true;
  throw FatalExit{};
}

void Diagnostics::fatal_error(const char* message) {
  syntax_error(message);
  throw FatalExit{};
}

std::string file_failure(bool gnu, const std::string& name, const char* what, const std::string& reason) {
  if (gnu) return "ratfor: " + name + ": " + what + ": " + reason + "\n";
  return name + ": " + what + ".\n";
}

}  // namespace ratfor
