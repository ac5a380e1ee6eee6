// -D NAME=TEXT read by the define statement's reader.
#include "driver/definition_option.h"

#include "input/macros.h"
#include "input/reading.h"
#include "input/scanner.h"

namespace ratfor {

namespace {

// Keeps the first message that the define statement's reader reports.
class FirstMessage final : public Reporter {
 public:
  std::string message;
  [[noreturn]] void fatal_error(const char* m) override {
    keep(m);
    throw FatalExit{};
  }
  void read_error(int) override {}
  void syntax_error(const char* m) override { keep(m); }
  void syntax_error(const char* m, const std::string&) override { keep(m); }
  void note(const std::string&, int64_t, const std::string&) override {}
  void lose_reader() override {}
  void count_written(std::size_t) override {}

 private:
  void keep(const char* m) {
    if (message.empty()) message = m;
  }
};

}  // namespace

std::string definition_of(const std::string& name, const std::string& text, std::string* stored) {
  // The line as it follows the word define: the name, a blank, the text.
  const std::string line = name + " " + text + "\n";
  InputStream stream(line);
  Reading cx(&stream);
  FirstMessage reports;
  cx.report_to(&reports);
  char scanned[kTokenSize] = {};
  char body[kDefinitionSize] = {};
  try {
    getdef(cx, scanned, kTokenSize, body, kDefinitionSize);
  } catch (const FatalExit&) {
  }
  if (name != scanned) return "'" + name + "' is not a name";
  if (!reports.message.empty()) return reports.message;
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
