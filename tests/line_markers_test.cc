// Line markers: which Ratfor line each Fortran line is given, and that every
// case of tests/cases keeps its Fortran, its compiler's verdict and its
// compiler's messages when markers are added.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/translator.h"
#include "marker_check.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using ratfor_test::read_file;
using ratfor_test::write_file;

const fs::path kCases = RATFOR_CASES_DIR;
const fs::path kExamples = RATFOR_EXAMPLES_DIR;

// Translates `source` from the working directory `dir`, where its include
// files are opened.
ratfor::TranslationResult translate_in(const fs::path& dir, const std::string& source,
                                       const std::string& name, bool markers, bool fast_paths = true) {
  ratfor::Settings settings;
  settings.source_name = name;
  settings.line_markers = markers;
  settings.fast_paths = fast_paths;
  fs::path old_cwd = fs::current_path();
  fs::current_path(dir);
  ratfor::TranslationResult result = ratfor::translate_text(source, settings);
  fs::current_path(old_cwd);
  return result;
}

fs::path fresh_dir(const std::string& what) { return ratfor_test::fresh_dir("markers_" + what); }

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Row {
  const char* what;
  std::string source;                                    // prog.r
  std::vector<std::pair<std::string, std::string>> files;  // include files beside it
  std::string fortran;
};

TEST(LineMarkers, EachLineNamesItsRatforLine) {
  const std::vector<Row> rows = {
      {"lines counted from the last marker: blank lines, joined lines, continuation lines",
       "x = 1\ny = 2\n\n# note\ncall f(a,\n  b)\n"
       "call long(aaaaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbbbbbbbbb, ccccccccccccccccccccccccccccc)\nz = 3\n",
       {},
       R"(# 1 "prog.r"
      x = 1
      y = 2
# 5 "prog.r"
      call f(a, b)
# 7 "prog.r"
      call long(aaaaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbbbbbbbbb, ccccccc
     *cccccccccccccccccccccc)
# 8 "prog.r"
      z = 3
)"},
      {"a for's head is its own line, its foot the line of what closed it",
       "for (i = 1; i <= n; i = i + 1)\n  s = s + i\nfor (i = 1;\n     i <= n;\n     i = i + 1) {\n"
       "  s = s + i\n  }\nx = 1\n",
       {},
       R"(# 1 "prog.r"
      i = 1
# 1 "prog.r"
23000 if(.not.(i .le. n))goto 23002
      s = s + i
# 2 "prog.r"
23001 i = i + 1
# 2 "prog.r"
      goto 23000
# 2 "prog.r"
23002 continue
      i = 1
# 3 "prog.r"
23003 if(.not.( i .le. n))goto 23005
# 6 "prog.r"
      s = s + i
23004  i = i + 1
# 7 "prog.r"
      goto 23003
# 7 "prog.r"
23005 continue
      x = 1
)"},
      {"if and else: the jump over the else part is the else's line",
       "if (a) {\n  x = 1\n} else {\n  x = 2\n}\n",
       {},
       R"(# 1 "prog.r"
      if(.not.(a))goto 23000
      x = 1
      goto 23001
# 3 "prog.r"
23000 continue
      x = 2
23001 continue
)"},
      {"repeat: the test is the until's line; the endless foot the brace's",
       "repeat\n  x = x + 1\nuntil (x > 9)\nrepeat {\n  next\n  }\n",
       {},
       R"(# 1 "prog.r"
23000 continue
      x = x + 1
23001 if(.not.(x .gt. 9))goto 23000
# 3 "prog.r"
23002 continue
23003 continue
      goto 23004
23004 goto 23003
# 6 "prog.r"
23005 continue
)"},
      {"a label's line is the line of the statement that completes it",
       "10\n  x = 1\n20 ;\ny = 2\n30 while (x > 0)\n  x = x - 1\n",
       {},
       R"(# 2 "prog.r"
10    x = 1
# 4 "prog.r"
20    y = 2
30    continue
# 5 "prog.r"
23000 if(.not.(x .gt. 0))goto 23001
      x = x - 1
# 6 "prog.r"
      goto 23000
# 6 "prog.r"
23001 continue
)"},
      {"a string's declaration and data lines are its own line",
       "string s \"ab\"\ndefine(EOS,0)\nstring t(5) \"c\"\n",
       {},
       R"(# 1 "prog.r"
      integer s(3)
# 1 "prog.r"
      data s(1),s(2),s(3)/97,98,eos/
# 3 "prog.r"
      integer t(5)
# 3 "prog.r"
      data t(1),t(2)/99,0/
)"},
      {"a passed-through include read ahead is its own line; the close after it is not",
       "if (a)\n  x = 1\ninclude 'c.inc'\ny = 2\n",
       {},
       R"(# 1 "prog.r"
      if(.not.(a))goto 23000
      x = 1
      include 'c.inc'
# 2 "prog.r"
23000 continue
# 4 "prog.r"
      y = 2
)"},
      {"no marker before a line that its text in columns 1 to 6 makes a continuation line",
       "define(E,)\nif (a > b\ninclude 'x.inc'\n E E E E @) y = 1\n",
       {},
       R"(# 3 "prog.r"
      if(.not.(a .gt. binclude 'x.inc'
     @))goto 23000
# 4 "prog.r"
      y = 1
# 4 "prog.r"
23000 continue
)"},
      {"lines of an include file name it as it was opened, up to the close at the end",
       "x = 1\ninclude inc/sub.r\ny = 2\nif (a)\n  include inc/sub.r\n",
       {{"inc/sub.r", "# sub\nz = 3\n\nw = 4\n"}},
       R"(# 1 "prog.r"
      x = 1
# 2 "inc/sub.r"
      z = 3
# 4 "inc/sub.r"
      w = 4
# 3 "prog.r"
      y = 2
      if(.not.(a))goto 23000
# 2 "inc/sub.r"
      z = 3
# 2 "inc/sub.r"
23000 continue
# 4 "inc/sub.r"
      w = 4
)"},
      {"a brace closed in an include file, and the file ended before the next statement",
       "while (k > 0) {\n  include inc/tail.r\nx = 1\n",
       {{"inc/tail.r", "k = k - 1\n}\n"}},
       R"(# 1 "prog.r"
23000 if(.not.(k .gt. 0))goto 23001
# 1 "inc/tail.r"
      k = k - 1
      goto 23000
# 2 "inc/tail.r"
23001 continue
# 3 "prog.r"
      x = 1
)"},
      {"lines joined in a string and a definition's lines are lines of the file; a text's are not",
       "define(EOS,0)\nstring s \"ab_\n   cd\"\nx = 1\ndefine(BOTH, a = 1\nb = 2)\nBOTH\ny = 3\n",
       {},
       R"(# 2 "prog.r"
      integer s(5)
# 2 "prog.r"
      data s(1),s(2),s(3),s(4),s(5)/97,98,99,100,0/
# 4 "prog.r"
      x = 1
# 7 "prog.r"
      a = 1
# 7 "prog.r"
      b = 2
      y = 3
)"},
      {"a text whose line end ends the statement it is used in",
       "define(BOUND, 12\n)\nx = BOUND + 1\ny = 2\n",
       {},
       R"(# 3 "prog.r"
      x =  12
# 3 "prog.r"
      + 1
      y = 2
)"},
      {"break, the do's foot and return",
       "integer function f(x)\ndo i = 1, 3 {\n  if (i > 2) break\n  }\nreturn(x)\nend\n",
       {},
       R"(# 1 "prog.r"
      integer function f(x)
      do23000 i = 1, 3 
      if(.not.(i .gt. 2))goto 23002
# 3 "prog.r"
      goto 23001
# 3 "prog.r"
23002 continue
23000 continue
# 4 "prog.r"
23001 continue
      f=(x)
# 5 "prog.r"
      return
      end
)"},
  };
  fs::path dir = fresh_dir("table");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const auto& [name, text] : row.files) write_file(dir / name, text);
    ratfor::TranslationResult marked = translate_in(dir, row.source, "prog.r", true);
    EXPECT_EQ(marked.output, row.fortran);
    EXPECT_EQ(marked.diagnostics, "");
    EXPECT_EQ(translate_in(dir, row.source, "prog.r", true, false).output, row.fortran) << "reference chain";
  }
  fs::remove_all(dir);
}

// A string cut at its length ends its statement with a line end that the
// file does not hold: reports count it, markers do not.
TEST(LineMarkers, ACutStringAddsNoLine) {
  fs::path dir = fresh_dir("cut");
  ratfor::TranslationResult r =
      translate_in(dir, "x = 1\nz = \"" + std::string(140, 'a') + "\" w\nv = 1\n", "prog.r", true);
  EXPECT_EQ(r.output, "# 1 \"prog.r\"\n      x = 1\n      z = \"" + std::string(61, 'a') + "\n     *" +
                          std::string(66, 'a') + "\n     *aa\"\n# 2 \"prog.r\"\n      " + std::string(10, 'a') +
                          "\" w\"\n      v = 1\n");
  EXPECT_EQ(r.diagnostics,
            "error at line 2: \n      missing quote.\nerror at line 2: \n      token too long.\n"
            "error at line 3: \n      missing quote.\n");
  fs::remove_all(dir);
}

// Text written after the end of the file is read names the line that end
// is on, one past the last line, as the report of the unexpected end does:
// here a string whose name is the line end, its declaration finished only
// once an include that does not open has given way to the end.
TEST(LineMarkers, TextWrittenAtTheEndNamesTheLineOfTheEnd) {
  fs::path dir = fresh_dir("end");
  const std::string source = "x\nif (x < 1) string\ninclude a.rnd\n";
  for (bool fast : {true, false}) {
    ratfor::TranslationResult marked = translate_in(dir, source, "prog.r", true, fast);
    ratfor::TranslationResult plain = translate_in(dir, source, "prog.r", false, fast);
    EXPECT_NE(marked.output.find("# 4 \"prog.r\"\n      eos/\n"), std::string::npos) << marked.output;
    EXPECT_NE(marked.diagnostics.find("error at line 4: \n      unexpected EOF.\n"), std::string::npos);
    for (const std::string& fault :
         ratfor_test::check_line_markers(marked.output, plain.output, dir, "prog.r", source, true))
      ADD_FAILURE() << fault;
  }
  fs::remove_all(dir);
}

// An include file whose last line has no line end reads as though it had
// one, but that line end is no line of the file: a string joined across it
// into the end names the file's last line, where its end is.
TEST(LineMarkers, AStringJoinedIntoAnIncludesEndNamesItsLastLine) {
  fs::path dir = fresh_dir("joined_end");
  const std::string source = "include inc.r\ny = 2\n";
  // The include file; the marker of the string, none when line 2 follows on.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"x = 1\n\"a_", ""},
      {"x = 1\n\"a_\n \t", "# 3 \"inc.r\"\n"},
  };
  for (const auto& [text, marker] : rows) {
    SCOPED_TRACE(text);
    write_file(dir / "inc.r", text);
    for (bool fast : {true, false}) {
      ratfor::TranslationResult marked = translate_in(dir, source, "prog.r", true, fast);
      ratfor::TranslationResult plain = translate_in(dir, source, "prog.r", false, fast);
      EXPECT_EQ(marked.output, "# 1 \"inc.r\"\n      x = 1\n" + marker + "      \"a\xff\"\n# 2 \"prog.r\"\n      y = 2\n");
      for (const std::string& fault :
           ratfor_test::check_line_markers(marked.output, plain.output, dir, "prog.r", source, true))
        ADD_FAILURE() << fault;
    }
  }
  fs::remove_all(dir);
}

TEST(LineMarkers, NameAsGivenWithQuotesAndBackslashesEscaped) {
  fs::path dir = fresh_dir("name");
  EXPECT_EQ(translate_in(dir, "x = 1\n", "my dir\\a\"b.r", true).output,
            "# 1 \"my dir\\\\a\\\"b.r\"\n      x = 1\n");
  fs::remove_all(dir);
}

// The compiler's verdict and messages for `fortran`, completed by an end line
// when it lacks one; that line stands in a file of its own name so that it is
// told apart.
struct Compiled {
  bool ok = false;
  std::vector<std::string> messages;                       // "Error: ..." texts, sorted
  std::vector<std::pair<std::string, int64_t>> locations;  // file and line of each message
};

Compiled compile(const fs::path& dir, const std::string& fortran) {
  fs::path f = dir / "case.f";
  bool has_end = fortran.size() >= 10 && fortran.compare(fortran.size() - 10, 10, "      end\n") == 0;
  write_file(f, has_end ? fortran : fortran + "# 1 \"end-of-case\"\n      end\n");
  fs::path log = dir / "log.txt";
  std::string command = "cd '" + dir.string() +
                        "' && gfortran -std=legacy -ffixed-form -fsyntax-only -w -fdiagnostics-plain-output "
                        "case.f > log.txt 2>&1";
  Compiled c;
  c.ok = std::system(command.c_str()) == 0;
  for (const std::string& line : split_lines(read_file(log))) {
    std::size_t error = line.find(": Error: ");
    if (error == std::string::npos) continue;
    // "Error: (2)" gives the second place of a message, when it is on a line
    // of its own.
    std::string message = line.substr(error + 2);
    if (message.size() != 10 || message.compare(0, 8, "Error: (") != 0) c.messages.push_back(message);
    // FILE:LINE:COLUMN
    std::string where = line.substr(0, error);
    std::size_t column = where.rfind(':');
    std::size_t row = column == std::string::npos ? column : where.rfind(':', column - 1);
    if (row != std::string::npos)
      c.locations.emplace_back(where.substr(0, row), std::atoll(where.substr(row + 1, column - row - 1).c_str()));
  }
  std::sort(c.messages.begin(), c.messages.end());
  return c;
}

class MarkedCase : public testing::TestWithParam<std::string> {};

// Markers only add lines: the Fortran around them, the reports, and what the
// compiler makes of it stay as they were; each marker is well formed, stands
// before an initial line, is needed there, and names a line that holds what
// the statement after it was made from.
TEST_P(MarkedCase, KeepsItsFortranAndCompilesAlike) {
  const std::string name = GetParam();
  const std::string source_name = name + ".r";
  const std::string source = read_file(kCases / source_name);
  ratfor::TranslationResult plain = translate_in(kCases, source, source_name, false);
  ratfor::TranslationResult marked = translate_in(kCases, source, source_name, true);
  EXPECT_EQ(marked.diagnostics, plain.diagnostics);
  EXPECT_EQ(marked.status, plain.status);
  // The reference chain puts the same markers in the same places.
  EXPECT_EQ(translate_in(kCases, source, source_name, true, false).output, marked.output);

  std::vector<std::string> faults =
      ratfor_test::check_line_markers(marked.output, plain.output, kCases, source_name, source, true);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;

  fs::path dir = fresh_dir("case_" + name);
  Compiled without = compile(dir, plain.output);
  Compiled with = compile(dir, marked.output);
  EXPECT_EQ(with.ok, without.ok);
  EXPECT_EQ(with.messages, without.messages);
  // A message about a continuation line names a line after its statement's.
  for (const auto& [file, line] : with.locations) {
    if (file == "end-of-case") continue;
    EXPECT_TRUE(file == source_name || fs::is_regular_file(kCases / file)) << "a message names " << file;
    EXPECT_GE(line, 1);
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkedCase, testing::ValuesIn(ratfor_test::case_names(kCases)),
                         ratfor_test::case_test_name);

// A program that compiles and runs: a case with NAME.out, or an example with
// NAME.expected, and the folder it is translated from.
struct Program {
  fs::path dir;
  std::string name;
  std::string expected;  // the extension of what it must print
};

// How gtest shows a program in a report: its source, not its bytes.
void PrintTo(const Program& p, std::ostream* os) { *os << (p.dir / (p.name + ".r")).string(); }

std::vector<Program> programs() {
  std::vector<Program> list;
  for (const auto& [dir, extension] : {std::pair{kCases, ".out"}, std::pair{kExamples, ".expected"}})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == extension) list.push_back({dir, entry.path().stem().string(), extension});
  std::sort(list.begin(), list.end(), [](const Program& a, const Program& b) { return a.name < b.name; });
  return list;
}

class MarkedProgram : public testing::TestWithParam<Program> {};

// With markers a program still compiles, and prints what it did.
TEST_P(MarkedProgram, RunsAlike) {
  const Program& p = GetParam();
  const std::string source_name = p.name + ".r";
  const std::string source = read_file(p.dir / source_name);
  ratfor::TranslationResult marked = translate_in(p.dir, source, source_name, true);
  ASSERT_EQ(marked.diagnostics, "");
  std::vector<std::string> faults = ratfor_test::check_line_markers(
      marked.output, translate_in(p.dir, source, source_name, false).output, p.dir, source_name, source, true);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;

  fs::path work = fresh_dir("program_" + p.name);
  write_file(work / "prog.f", marked.output);
  std::string command = "cd '" + work.string() +
                        "' && gfortran -std=legacy -ffixed-form -w -o prog prog.f > log.txt 2>&1 && ./prog > run.txt 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << read_file(work / "log.txt") << read_file(work / "run.txt");
  EXPECT_EQ(read_file(work / "run.txt"), read_file(p.dir / (p.name + p.expected)));
  fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Programs, MarkedProgram, testing::ValuesIn(programs()),
                         [](const testing::TestParamInfo<Program>& param_info) { return param_info.param.name; });

}  // namespace
