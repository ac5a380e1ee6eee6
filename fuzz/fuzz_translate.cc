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
// crawl: both runs stop once they have written more than bound() bytes of
// output and reports, at the same point when the two paths agree. The time
// of an input goes with what its runs write, hardly with its size: in a
// corpus of 2,500 inputs that 2 processes grew in 8 minutes, those that
// wrote 64 KiB (all of them expansions of definitions, many with a report
// per expansion) were 15% of the inputs and took two thirds of the time.
// So the bound is eight times the input, which real code stays well under,
// between 16 and 64 KiB, and a bounded run counts its output by the KiB.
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
//
// An input also builds include files of its own: after the main source, each
// part that begins with kPart is the file inc1.r, then inc2.r. The part's
// first byte says how the file ends (see file_end): with its last byte, or
// with a Ctrl-Z or a byte 255 that ends it, after blanks, a tab or a carriage
// return or not, and with bytes after the end byte that are never read. A
// file that no part gives does not exist; a file may include the files
// after it, not itself or one before it.
#include <unistd.h>

#include <algorithm>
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

// The most bytes of output and reports a run of an input of `size` bytes
// writes before it is stopped.
uint64_t bound(std::size_t size) {
  constexpr uint64_t kLeast = 16 * 1024, kMost = 64 * 1024;
  return std::clamp<uint64_t>(8 * static_cast<uint64_t>(size), kLeast, kMost);
}

fs::path g_dir;

void remove_dir() {
  std::error_code ec;
  fs::remove_all(g_dir, ec);
}

void write_file(const char* name, const std::string& text) {
  std::ofstream(g_dir / name, std::ios::binary) << text;
}

// What begins each include file's part of an input.
constexpr std::string_view kPart = "\n@@@";
constexpr int kIncludeFiles = 2;
const char* const kIncludeNames[kIncludeFiles] = {"inc1.r", "inc2.r"};

// How an include file ends, from the first byte of its part: the blanks
// before the end, then the end byte (none, Ctrl-Z or 255), then, after an
// end byte, text that must never be read.
std::string file_end(uint8_t how) {
  static const char* const kBefore[] = {"", " ", "  ", "\t", " \t", "\r"};
  static const char* const kEnd[] = {"", "\x1a", "\xff"};
  std::string end = kBefore[how % 6];
  const char* byte = kEnd[how / 6 % 3];
  if (*byte == 0) return end;
  end += byte;
  if (how / 18 % 2) end += "y = 9\n";
  return end;
}

// A file may include the files after it, never itself or one before it:
// otherwise two include statements of inc1.r in inc1.r read it 2^6 times,
// and such inputs, a few bytes long, take most of the time. In the part of
// file `i`, the names of files 0 to i are made names of no file.
void no_includes_back(int i, std::string* text) {
  for (int j = 0; j <= i; ++j) {
    std::string name = kIncludeNames[j];
    for (std::size_t at = text->find(name); at != std::string::npos; at = text->find(name, at + 1))
      (*text)[at + 3] = 'X';  // incX.r
  }
}

// Splits the input into the main source and the include files it carries,
// and writes those files (only when they changed, to spare the disk).
std::string split_include_files(const std::string& input) {
  static std::string written[kIncludeFiles];
  static bool exists[kIncludeFiles];
  std::size_t at = input.find(kPart);
  std::string source = input.substr(0, at);
  for (int i = 0; i < kIncludeFiles; ++i) {
    bool given = at != std::string::npos;
    std::string text;
    if (given) {
      std::size_t start = at + kPart.size();
      at = input.find(kPart, start);
      std::size_t end = at == std::string::npos ? input.size() : at;
      uint8_t how = start < end ? static_cast<uint8_t>(input[start]) : 0;
      if (start < end) ++start;
      text = input.substr(start, end - start);
      no_includes_back(i, &text);
      text += file_end(how);
    }
    if (given == exists[i] && text == written[i]) continue;
    if (given) {
      write_file(kIncludeNames[i], text);
    } else {
      std::error_code ec;
      fs::remove(g_dir / kIncludeNames[i], ec);
    }
    exists[i] = given;
    written[i] = text;
  }
  return source;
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
  std::string input(reinterpret_cast<const char*>(data), size);
  for (char& c : input)
    if (c == '/') c = '?';
  std::string source = split_include_files(input);
  ratfor::Settings fast;
  fast.stop_after_bytes = bound(size);
  // Inputs of odd length take the statement copy's 16-byte form, which
  // machines without AVX2 run, so that both forms meet the reference.
  fast.wide_spans = size % 2 == 0;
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
