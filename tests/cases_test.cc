// End-to-end cases: every tests/cases/NAME.r is translated as a user runs
// it, from a file on disk with the case folder as working directory (so that
// include files under inc/ are found), and compared byte for byte with
//   NAME.f    the expected Fortran (absent: no output),
//   NAME.err  the expected reports (absent: none),
//   NAME.status the expected exit status (absent: 1 when NAME.err has
//             a report that is not a warning, else 0).
// When NAME.out exists, the Fortran is also compiled with gfortran and run,
// and the program must print exactly NAME.out. Every case runs a second time
// through the reference reading chain alone (the fast paths off), which must
// give the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/translator.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using ratfor_test::read_file;

const fs::path kCases = RATFOR_CASES_DIR;

std::string read_stream(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  return text;
}

class Case : public testing::TestWithParam<std::string> {};

// Whether the two-line reports in `reports` hold one that fails a run: a
// message that is not a warning.
bool has_error(const std::string& reports) {
  for (std::size_t at = reports.find("\n      "); at != std::string::npos; at = reports.find("\n      ", at + 1))
    if (reports.compare(at + 7, 8, "warning:") != 0) return true;
  return false;
}

void check_case(const std::string& name, const ratfor::Settings& settings, bool run_program) {
  fs::path tmp = ratfor_test::fresh_dir("case_" + name + (!settings.fast_paths ? "_ref" : settings.wide_spans ? "" : "_narrow"));
  std::string out_path = (tmp / (name + ".f")).string();

  fs::path old_cwd = fs::current_path();
  fs::current_path(kCases);
  std::string source = name + ".r";
  const char* argv[] = {"ratfor", source.c_str(), out_path.c_str()};
  std::FILE* err = std::tmpfile();
  ASSERT_NE(err, nullptr);
  int status = ratfor::run_command_line(3, argv, stdout, err, settings);
  fs::current_path(old_cwd);

  std::string output, expected_output, expected_err, status_text;
  read_file(out_path, &output);
  std::string diagnostics = read_stream(err);
  std::fclose(err);
  read_file(kCases / (name + ".f"), &expected_output);
  read_file(kCases / (name + ".err"), &expected_err);
  int expected_status = has_error(expected_err) ? 1 : 0;
  if (read_file(kCases / (name + ".status"), &status_text)) expected_status = std::atoi(status_text.c_str());

  EXPECT_EQ(output, expected_output) << "Fortran of " << name;
  EXPECT_EQ(diagnostics, expected_err) << "reports of " << name;
  EXPECT_EQ(status, expected_status) << "exit status of " << name;

  std::string expected_run;
  if (run_program && read_file(kCases / (name + ".out"), &expected_run)) {
    std::string exe = (tmp / name).string();
    std::string compile = "gfortran -std=legacy -ffixed-form -w -o '" + exe + "' '" + out_path + "' 2>&1";
    ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
    std::string run_out = (tmp / "run.txt").string();
    std::string run = "cd '" + tmp.string() + "' && '" + exe + "' > '" + run_out + "' 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << run;
    std::string program_output;
    read_file(run_out, &program_output);
    EXPECT_EQ(program_output, expected_run) << "program output of " << name;
  }
  fs::remove_all(tmp);
}

TEST_P(Case, TranslatesExactly) { check_case(GetParam(), ratfor::Settings{}, true); }

// The 16-byte form of the statement copy, which machines without AVX2 run.
TEST_P(Case, TranslatesExactlyWithSixteenByteSpans) {
  ratfor::Settings narrow;
  narrow.wide_spans = false;
  check_case(GetParam(), narrow, false);
}

TEST_P(Case, TranslatesExactlyThroughTheReferenceChain) {
  ratfor::Settings reference;
  reference.fast_paths = false;
  check_case(GetParam(), reference, false);
}

INSTANTIATE_TEST_SUITE_P(Cases, Case, testing::ValuesIn(ratfor_test::case_names(kCases)),
                         ratfor_test::case_test_name);

}  // namespace
