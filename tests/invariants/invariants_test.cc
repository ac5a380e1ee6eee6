// Output invariants over generated valid programs: a clean run, fixed-form
// columns, labels that goto and do name defined once in their unit, the same
// bytes from every run and from the same source with CR LF line ends, line
// markers that name the lines statements come from, and Fortran that
// gfortran compiles, with line markers too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "driver/translator.h"
#include "fortran_check.h"
#include "marker_check.h"
#include "program_generator.h"

namespace fs = std::filesystem;

namespace {

using GeneratedProgram = ratfor_gen::Program;

// RATFOR_SEEDS and RATFOR_COMPILED_SEEDS run more seeds by hand.
int seeds(const char* variable, int otherwise) {
  const char* value = std::getenv(variable);
  return value ? std::atoi(value) : otherwise;
}
const int kSeeds = seeds("RATFOR_SEEDS", 2000);
const int kCompiledSeeds = seeds("RATFOR_COMPILED_SEEDS", 20);

// A directory of its own for the include files, the working directory while
// a translation runs.
class GeneratedPrograms : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ratfor_invariants_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    old_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  ratfor::TranslationResult translate(const GeneratedProgram& p, const ratfor::Settings& settings = {}) {
    for (const auto& [name, text] : p.files) write(name, text);
    fs::current_path(dir_);
    ratfor::TranslationResult r = ratfor::translate_text(p.source, settings);
    fs::current_path(old_);
    return r;
  }

  fs::path dir_, old_;
};

std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string first_faults(const std::vector<std::string>& faults) {
  std::string s;
  for (std::size_t i = 0; i < faults.size() && i < 8; ++i) s += "  " + faults[i] + "\n";
  return s;
}

TEST_F(GeneratedPrograms, TranslateCleanlyIntoWellFormedFortran) {
  int failed = 0;
  // Features of the generator that must show up, counted over all programs.
  const char* const kFeatures[] = {"repeat", "until", "while", "for (", "do id", "break", "next", "return",
                                   "else", "string", "define(", "define ", "include inc", "include '",
                                   "goto ", "_\n", "#", "16%", "\t", "{", "ZK"};
  std::map<std::string, int> seen;
  long lines = 0;
  for (int seed = 1; seed <= kSeeds && failed < 5; ++seed) {
    GeneratedProgram p = ratfor_gen::generate_program(seed);
    std::string all = p.source;
    for (const auto& [name, text] : p.files) all += text;
    for (const char* f : kFeatures)
      if (all.find(f) != std::string::npos) ++seen[f];

    ratfor::TranslationResult r = translate(p);
    std::vector<std::string> faults = ratfor_test::check_fortran(r.output);
    bool ok = r.diagnostics.empty() && r.status == 0 && faults.empty();
    ratfor::TranslationResult again = translate(p);
    ok = ok && again.output == r.output && again.diagnostics.empty();
    if (seed % 4 == 0) {
      // The same program with CR LF line ends and a Ctrl-Z after its end.
      GeneratedProgram dos = p;
      dos.source = with_crlf(p.source) + "\x1a}}} never read";
      for (auto& file : dos.files) file.second = with_crlf(file.second);
      ratfor::TranslationResult d = translate(dos);
      ok = ok && d.output == r.output && d.diagnostics.empty();
    }
    lines += static_cast<long>(std::count(r.output.begin(), r.output.end(), '\n'));
    if (!ok) {
      ++failed;
      ADD_FAILURE() << "seed " << seed << ": status " << r.status << "\n"
                    << r.diagnostics << first_faults(faults)
                    << (again.output == r.output ? "" : "  a second run differs\n") << "--- source\n"
                    << p.source << "--- output\n"
                    << r.output;
    }
  }
  for (const char* f : kFeatures) EXPECT_GE(seen[f], kSeeds / 50) << "the generator rarely writes '" << f << "'";
  EXPECT_GT(lines, kSeeds * 20L);
}

ratfor::Settings with_line_markers() {
  ratfor::Settings settings;
  settings.source_name = "main.r";
  settings.line_markers = true;
  return settings;
}

// Markers only add lines, and each names the line that holds what the
// statement after it was made from.
TEST_F(GeneratedPrograms, LineMarkersNameTheLinesStatementsComeFrom) {
  int failed = 0;
  for (int seed = 1; seed <= kSeeds && failed < 5; ++seed) {
    GeneratedProgram p = ratfor_gen::generate_program(seed);
    ratfor::TranslationResult plain = translate(p);
    ratfor::TranslationResult marked = translate(p, with_line_markers());
    std::vector<std::string> faults =
        ratfor_test::check_line_markers(marked.output, plain.output, dir_, "main.r", p.source, true);
    if (!faults.empty() || marked.diagnostics != plain.diagnostics) {
      ++failed;
      ADD_FAILURE() << "seed " << seed << ":\n"
                    << marked.diagnostics << first_faults(faults) << "--- source\n"
                    << p.source << "--- output\n"
                    << marked.output;
    }
  }
}

// A source read from a file through its buffer gives what the same bytes
// held in memory give, wherever the buffer's end falls: inside a word, a
// string, a comment, a CR LF pair.
TEST_F(GeneratedPrograms, ReadFromAFileAsFromMemory) {
  for (int seed = 1; seed <= 4; ++seed) {
    GeneratedProgram p = ratfor_gen::generate_program(seed);
    std::string body;
    while (body.size() < 150 * 1024) body += with_crlf(p.source);
    for (int shift = 0; shift < 16; ++shift) {
      // Shifts by 0 to 15 bytes move every buffer end onto 16 neighbouring bytes.
      GeneratedProgram shifted = p;
      shifted.source = std::string(static_cast<std::size_t>(seed * 8 + shift), ' ') + "\r\n" + body + "\x1a" + body;
      ratfor::TranslationResult memory = translate(shifted);
      write("main.r", shifted.source);
      fs::current_path(dir_);
      const char* argv[] = {"ratfor", "main.r", "main.f"};
      std::FILE* err = std::tmpfile();
      ASSERT_NE(err, nullptr);
      int status = ratfor::run_command_line(3, argv, stdout, err);
      fs::current_path(old_);
      long err_size = std::ftell(err);
      std::fclose(err);
      std::ifstream in(dir_ / "main.f", std::ios::binary);
      std::stringstream file_output;
      file_output << in.rdbuf();
      EXPECT_EQ(status, 0) << "seed " << seed << ", shift " << shift;
      EXPECT_EQ(err_size, 0) << "seed " << seed << ", shift " << shift;
      EXPECT_TRUE(file_output.str() == memory.output) << "seed " << seed << ", shift " << shift;
    }
  }
}

TEST_F(GeneratedPrograms, CompileWithGfortran) {
  write("common.inc", "      integer icom\n");
  for (int seed = 1; seed <= kCompiledSeeds; ++seed) {
    GeneratedProgram p = ratfor_gen::generate_program(seed);
    ratfor::TranslationResult r = translate(p);
    ASSERT_EQ(r.status, 0) << "seed " << seed << "\n" << r.diagnostics;
    std::string f = (dir_ / "prog.f").string();
    write("prog.f", r.output);
    std::string log = (dir_ / "gfortran.txt").string();
    std::string command = "cd '" + dir_.string() + "' && gfortran -std=legacy -ffixed-form -w -c -o prog.o '" +
                          f + "' > '" + log + "' 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream errors;
    errors << in.rdbuf();
    EXPECT_EQ(status, 0) << "seed " << seed << ": gfortran says\n"
                         << errors.str() << "--- source\n"
                         << p.source << "--- output\n"
                         << r.output;

    ratfor::TranslationResult marked = translate(p, with_line_markers());
    write("prog.f", marked.output);
    status = std::system(command.c_str());
    std::ifstream marked_log(log);
    std::stringstream marked_errors;
    marked_errors << marked_log.rdbuf();
    EXPECT_EQ(status, 0) << "seed " << seed << " with line markers: gfortran says\n"
                         << marked_errors.str() << "--- output\n"
                         << marked.output;
  }
}

}  // namespace
