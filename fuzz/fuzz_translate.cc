// Fuzz target: translates an arbitrary byte string in-process twice, once
// with the fast paths of the reading chain and once through the reference
// chain alone, and checks what must hold for every input, valid or not: the
// two runs give the same output, reports and status; the status says whether
// an error (a report that is no warning) was written; every report has the
// two-line form; no output line
// passes column 72. Then it translates the input with line markers, both
// ways again: the two agree, the reports and status are those of the run
// without markers, and the lines are the same with well-formed markers among
// them, each naming a line of its file.
//
// A few short inputs expand into millions of reports (definitions of
// definitions), and would come to fill the corpus and slow the search to a
// crawl: both runs stop once they have written more than kBound bytes of
// output and reports, at the same point when the two paths agree.
//
// Paths given to the target (corpus, dictionary, artifacts) must be absolute:
// it changes its working directory when it starts.
//
// Include files are opened from the working directory, so the target sets up
// a small directory once and works inside it: a file that includes another,
// a file that includes itself, a file of definitions, and two whose last
// line has no line end (one ends in an include, one in an open string). A
// '/' in the input is read as '?' (both are characters that begin no token),
// so that no input can name a file outside that directory, such as a device
// that never ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "driver/translator.h"
#include "marker_check.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kBound = 64 * 1024;

fs::path g_dir;

void remove_dir() {
  std::error_code ec;
  fs::remove_all(g_dir, ec);
}

void write_file(const char* name, const std::string& text) {
  std::ofstream(g_dir / name, std::ios::binary) << text;
}

// Every report is two lines: "error at line N[ in NAME]: " and the message
// indented by six blanks.
bool reports_well_formed(const std::string& d) {
  std::size_t i = 0;
  while (i < d.size()) {
    if (d.compare(i, 14, "error at line ") != 0) return false;
    std::size_t j = i + 14, digits = j;
    while (j < d.size() && d[j] >= '0' && d[j] <= '9') ++j;
    if (j == digits) return false;
    std::size_t colon = d.find(": \n      ", j);
    if (colon == std::string::npos) return false;
    if (colon != j && d.compare(j, 4, " in ") != 0) return false;
    if (d.find('\n', j) != colon + 2) return false;
    std::size_t message = colon + 9;
    std::size_t end = d.find('\n', message);
    if (end == std::string::npos || end == message || d[end - 1] != '.') return false;
    i = end + 1;
  }
  return true;
}

// Whether the two-line reports in `d` hold an error: a message that is not
// a warning, which fails the run.
bool has_error(const std::string& d) {
  for (std::size_t at = d.find("\n      "); at != std::string::npos; at = d.find("\n      ", at + 1))
    if (d.compare(at + 7, 8, "warning:") != 0) return true;
  return false;
}

// Every output line has at most 72 columns, and the output ends with a line end.
bool lines_fit(const std::string& out) {
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos || end - start > 72) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/ratfor_fuzz_XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  g_dir = pattern;
  write_file("a.r", "x = 1\ninclude b.r\ny = 2\n");
  write_file("b.r", "if (x > 0) z = 3\nelse z = 4\n");
  write_file("self.r", "n = n + 1\ninclude self.r\nm = m - 1\n");
  write_file("defs.r",
             "define(MAX, 100)\ndefine EOS 0\ndefine(elif, else if)\n"
             "define loop while (i < MAX)\ndefine(TWICE, 2*MAX)\n");
  write_file("tail.r", "w = 1\ninclude b.r");
  write_file("open.r", "s = 'ab # c");
  if (chdir(pattern) != 0) std::abort();
  std::atexit(remove_dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string source(reinterpret_cast<const char*>(data), size);
  for (char& c : source)
    if (c == '/') c = '?';
  ratfor::Settings fast;
  fast.stop_after_bytes = kBound;
  ratfor::Settings reference = fast;
  reference.fast_paths = false;
  ratfor::TranslationResult r = ratfor::translate_text(source, fast);
  ratfor::TranslationResult ref = ratfor::translate_text(source, reference);
  if (r.output != ref.output || r.diagnostics != ref.diagnostics || r.status != ref.status ||
      r.stopped != ref.stopped)
    std::abort();
  if (r.status != (has_error(r.diagnostics) ? 1 : 0)) std::abort();
  if (!reports_well_formed(r.diagnostics)) std::abort();
  if (!lines_fit(r.output)) std::abort();
  // The markers add bytes, so a bounded run would stop elsewhere with them.
  if (r.stopped) return 0;
  ratfor::Settings marking = fast;
  marking.source_name = "main.r";
  marking.line_markers = true;
  marking.stop_after_bytes = 0;
  ratfor::Settings marking_reference = marking;
  marking_reference.fast_paths = false;
  ratfor::TranslationResult marked = ratfor::translate_text(source, marking);
  ratfor::TranslationResult marked_ref = ratfor::translate_text(source, marking_reference);
  if (marked.output != marked_ref.output || marked.diagnostics != marked_ref.diagnostics ||
      marked.status != marked_ref.status)
    std::abort();
  if (marked.diagnostics != r.diagnostics || marked.status != r.status) std::abort();
  std::vector<std::string> faults =
      ratfor_test::check_line_markers(marked.output, r.output, g_dir, "main.r", source, false);
  if (!faults.empty()) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
