// The translator's entry points: opening the files, running the parse loop
// once, and turning what happened into an exit status.
#include "driver/translator.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "context.h"
#include "driver/output_file.h"

namespace ratfor {

namespace {

const char kUsage[] = "usage: ratfor <input file> [output file]\n";

// Runs the parse loop to the end of the input or to a fatal error, then
// sends every completed line to the sink. At the end of the input a line
// still pending (a label with no statement, a data line short of its EOS)
// is written as it stands; after a fatal error it is dropped.
void translate(Context& cx) {
  try {
    parse_statements(cx);
    if (cx.out.output_column > 0) cx.out.out_line_end();
  } catch (const FatalExit&) {
  }
  cx.out.flush();
}

void report(std::FILE* err, const std::string& text) { std::fwrite(text.data(), 1, text.size(), err); }

}  // namespace

TranslationResult translate_text(std::string_view source, const Settings& settings) {
  TranslationResult result;
  InputStream stream(source);
  Context cx(&stream, settings);
  cx.out.text = &result.output;
  cx.diag.text = &result.diagnostics;
  translate(cx);
  result.status = cx.diag.any ? 1 : 0;
  return result;
}

int run_command_line(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  if (argc < 2) {
    report(err, kUsage);
    return 1;
  }
  const char* source_name = argv[1];
  std::unique_ptr<InputStream> source = InputStream::open(source_name);
  if (!source) {
    report(err, std::string(source_name) + ": cannot open.\n");
    return 1;
  }
  const char* output_name = argc > 2 ? argv[2] : nullptr;
  OutputFile output;
  if (output_name) {
    // Opening the source itself for writing would empty it before it is read.
    std::error_code ec;
    if (std::filesystem::equivalent(source_name, output_name, ec) || !output.open(output_name)) {
      report(err, std::string(output_name) + ": cannot create.\n");
      return 1;
    }
  } else {
    output.use(out);
  }

  Context cx(source.get());
  if (std::optional<FileId> id = output.id()) cx.files.written.push_back(*id);
  // A source that is the output (a standard output appended to it) would be
  // read back as it is written.
  if (cx.files.is_written(source->file())) {
    report(err, std::string(source_name) + ": cannot open.\n");
    return 1;
  }
  cx.files.add_read(source->file());
  cx.out.file = output.stream();
  cx.diag.file = err;
  translate(cx);

  bool write_failed = cx.out.write_failed;
  if (!output.close()) write_failed = true;
  // The output does not replace a file that the translation has read.
  if (!output.commit(cx.files.read)) {
    report(err, std::string(output_name) + ": cannot create.\n");
    return 1;
  }
  if (write_failed) {
    report(err, std::string(output_name ? output_name : "standard output") + ": write error.\n");
    return 1;
  }
  return cx.diag.any ? 1 : 0;
}

}  // namespace ratfor
