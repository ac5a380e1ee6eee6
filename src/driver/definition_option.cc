// -D NAME=TEXT read by the define statement's reader.
#include "driver/definition_option.h"

#include "context.h"
#include "input/macros.h"
#include "input/reporter.h"
#include "input/scanner.h"

namespace ratfor {

namespace {

// Keeps the message of the first report, as it was given; a fatal one ends
// the reading, as in a translation.
class FirstReport final : public Reporter {
 public:
  bool any = false;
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
    if (any) return;
    any = true;
    message = m;
  }
};

}  // namespace

std::string definition_of(const std::string& name, const std::string& text, std::string* stored) {
  // The line as it follows the word define: the name, a blank, the text.
  const std::string line = name + " " + text + "\n";
  InputStream stream(line);
  FirstReport first;
  Context cx(&stream);
  cx.report_to(&first);
  char scanned[kTokenSize] = {};
  char body[kDefinitionSize] = {};
  try {
    getdef(cx, scanned, kTokenSize, body, kDefinitionSize);
  } catch (const FatalExit&) {
  }
  if (name != scanned) return "'" + name + "' is not a name";
  if (first.any) return first.message;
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
