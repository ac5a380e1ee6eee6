// The translator's entry points: opening the files, running the parse loop
// once, and turning what happened into an exit status.
#include "driver/translator.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "context.h"
#include "driver/depfile.h"
#include "driver/diagnostics.h"
#include "driver/options.h"
#include "driver/output_file.h"

namespace ratfor {

namespace {

// Runs the parse loop to the end of the input, to a fatal error or to the
// bound on what it writes (Settings::stop_after_bytes), then
// sends every completed line to the sink. At the end of the input a line
// still pending (a label with no statement, a data line short of its EOS)
// is written as it stands; after a fatal error it is dropped.
void translate(Context& cx, Diagnostics& diag) {
  diag.in_translation = true;
  try {
    parse_statements(cx);
    if (cx.out.output_column > 0) cx.out.out_line_end();
  } catch (const FatalExit&) {
  }
  diag.in_translation = false;
  diag.stop_after_bytes = 0;  // the run is over: the last lines go out whole
  cx.out.flush();
}

// An existing file whose name ends in .r, in either case: a source, which an
// OUTPUT operand does not replace.
bool looks_like_source(const std::string& name) {
  const std::size_t n = name.size();
  if (n < 2 || name[n - 2] != '.' || (name[n - 1] != 'r' && name[n - 1] != 'R')) return false;
  std::error_code ec;
  return std::filesystem::exists(name, ec);
}

void report(std::FILE* err, const std::string& text) { std::fwrite(text.data(), 1, text.size(), err); }

// Writes the text that -h or --version asks for; the exit status.
int print(std::FILE* out, const std::string& text) {
  report(out, text);
  return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

// -MF: the make rule of the files that the translation read; false when it
// could not be written. The rule is written after diagnostics too.
bool write_dependencies(const CommandLine& cl, const Context& cx, const std::string& source_file,
                        std::FILE* err) {
  std::vector<std::string> targets = cl.targets;
  if (targets.empty()) targets.push_back(cl.output);
  const std::vector<std::string>& includes = cx.include.opened_includes;
  std::string rule = dependency_rule(targets, cl.source_is_stdin() ? "" : cl.source, includes, cl.phony_includes);
  std::vector<std::string> keep = includes;
  keep.push_back(source_file);
  if (cl.output_is_file()) keep.push_back(cl.output);
  std::string failure = write_dependency_file(cl.depfile, rule, keep, cl.settings.gnu_diagnostics);
  if (failure.empty()) return true;
  report(err, failure);
  return false;
}

}  // namespace

TranslationResult translate_text(std::string_view source, const Settings& settings) {
  TranslationResult result;
  InputStream stream(source);
  Context cx(&stream, settings);
  Diagnostics diag;
  diag.attach(cx);
  cx.out.text = &result.output;
  diag.text = &result.diagnostics;
  translate(cx, diag);
  result.status = diag.any ? 1 : 0;
  result.stopped = diag.stopped;
  return result;
}

int run_command_line(int argc, const char* const* argv, std::FILE* out, std::FILE* err,
                     const Settings& base) {
  CommandLine cl = parse_command_line(argc, argv);
  cl.settings.fast_paths = base.fast_paths;
  cl.settings.wide_spans = base.wide_spans;
  cl.settings.stop_after_bytes = base.stop_after_bytes;
  switch (cl.action) {
    case Action::kHelp:
      return print(out, kHelpText);
    case Action::kVersion:
      return print(out, version_text());
    case Action::kUsageError:
      report(err, cl.message.empty() ? std::string(kUsageText) : cl.message + kUsageText + kTryHelp);
      return 1;
    case Action::kTranslate:
      break;
  }
  const bool gnu = cl.settings.gnu_diagnostics;
  cl.settings.source_name = cl.source_is_stdin() ? "<stdin>" : cl.source;
  // The standard input is the source's file for the checks against overwriting it.
  const std::string source_file = cl.source_is_stdin() ? "/dev/stdin" : cl.source;
  std::unique_ptr<InputStream> source =
      cl.source_is_stdin() ? std::make_unique<InputStream>(stdin, false) : InputStream::open(cl.source.c_str());
  if (!source) {
    report(err, file_failure(gnu, cl.source, "cannot open", std::strerror(errno)));
    return 1;
  }
  const char* output_name = cl.output_is_file() ? cl.output.c_str() : nullptr;
  OutputFile output;
  if (output_name) {
    // Opening the source itself for writing would empty it before it is read.
    std::error_code ec;
    if (std::filesystem::equivalent(source_file, output_name, ec)) {
      report(err, file_failure(gnu, output_name, "cannot create", "it is the source"));
      return 1;
    }
    // `ratfor main.r util.r` means two sources, not a source and its output.
    if (cl.output_is_operand && looks_like_source(cl.output)) {
      report(err, std::string(gnu ? "ratfor: " : "") + cl.output + ": not replaced: it looks like a source; use -o to write it" +
                      (gnu ? "\n" : ".\n"));
      return 1;
    }
    if (!output.open(output_name)) {
      report(err, file_failure(gnu, output_name, "cannot create", std::strerror(errno)));
      return 1;
    }
  } else {
    output.use(out);
  }

  RunFiles files;
  if (std::optional<FileId> id = output.id()) files.written.push_back(*id);
  // A source that is the output (a standard output appended to it) would be
  // read back as it is written.
  if (!files.admit(source->file())) {
    report(err, file_failure(gnu, cl.source, "cannot open", "it is the output"));
    return 1;
  }
  Context cx(source.get(), cl.settings);
  Diagnostics diag;
  diag.attach(cx);
  diag.source_file_name = cl.source_is_stdin() ? "standard input" : cl.source;
  cx.files = &files;
  cx.out.file = output.stream();
  diag.file = err;
  translate(cx, diag);

  int status = diag.any ? 1 : 0;
  bool write_failed = cx.out.write_failed;
  int write_error = cx.out.write_error;
  if (!output.close()) {
    if (!write_failed) write_error = errno;
    write_failed = true;
  }
  // The output does not replace a file that the translation has read.
  if (!output.commit(files.read)) {
    report(err, file_failure(gnu, output_name, "cannot create", "it would replace a file that the translation read"));
    return 1;
  }
  // A reader that went away (`ratfor x.r | head`) wants nothing more: the
  // run ends quietly, as a filter does.
  if (write_failed && write_error == EPIPE) return 1;
  if (write_failed) {
    report(err, file_failure(gnu, output_name ? output_name : "standard output", "write error",
                             std::strerror(write_error)));
    status = 1;
  }
  if (cl.depfile_named && !write_dependencies(cl, cx, source_file, err)) status = 1;
  return status;
}

}  // namespace ratfor
