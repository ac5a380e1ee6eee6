// -D NAME=TEXT read by the define statement's reader.
#include "driver/definition_option.h"

#include "context.h"
#include "driver/diagnostics.h"
#include "input/macros.h"
#include "input/scanner.h"

namespace ratfor {

std::string definition_of(const std::string& name, const std::string& text, std::string* stored) {
  // The line as it follows the word define: the name, a blank, the text.
  const std::string line = name + " " + text + "\n";
  InputStream stream(line);
  Context cx(&stream);
  std::string reports;
  Diagnostics diag;
  diag.attach(cx);
  diag.text = &reports;
  char scanned[kTokenSize] = {};
  char body[kDefinitionSize] = {};
  try {
    getdef(cx, scanned, kTokenSize, body, kDefinitionSize);
  } catch (const FatalExit&) {
  }
  if (name != scanned) return "'" + name + "' is not a name";
  if (!reports.empty()) {
    // The message of the first report, without its line.
    const std::size_t at = reports.find("\n      ");
    const std::size_t from = at == std::string::npos ? 0 : at + 7;
    return reports.substr(from, reports.find('\n', from) - from);
  }
  // Nothing may follow but the line end, after a comment perhaps.
  char rest[kTokenSize];
  int kind;
  do {
    kind = scan_token(cx, rest, kTokenSize);
  } while (kind == NEWLINE);
  if (kind != END_OF_FILE) return "the text holds a line end";
  *stored = body;
  return "";
}

}  // namespace ratfor
