// Command line: what each form of argument list asks for, without the binary.
#include "driver/options.h"

#include <gtest/gtest.h>

#include "driver/translator.h"

#include <string>
#include <vector>

namespace ratfor {
namespace {

// The parser reads from `argv[1]` on, so a program name goes in front; without it the first
// argument under test would be skipped. The vector is taken by value to allow that insertion, and
// no null pointer follows the last argument, so `argc` alone marks the end.
CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "ratfor");
  return parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(ParseCommandLine, WithoutOptionsSourceAndOutput) {
  CommandLine cl = parse({"a.r"});
  EXPECT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.source, "a.r");
  EXPECT_FALSE(cl.output_named);
  EXPECT_FALSE(cl.output_is_file());
  EXPECT_FALSE(cl.depfile_named);
  EXPECT_TRUE(cl.settings.include_dirs.empty());
  EXPECT_FALSE(cl.settings.line_markers);
  EXPECT_FALSE(cl.settings.gnu_diagnostics);

  cl = parse({"a.r", "b.f"});
  EXPECT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.output, "b.f");
  EXPECT_TRUE(cl.output_is_file());

  cl = parse({"a.r", ""});  // an empty name is a file that cannot be created
  EXPECT_TRUE(cl.output_is_file());
}

TEST(ParseCommandLine, EveryOption) {
  // Both spellings of -I are given, detached and attached, and both -I and -MT are repeated to
  // show that their values pile up in order. The `--` ends the options, which lets a source name
  // begin with a dash.
  CommandLine cl = parse({"-I", "inc", "-Iother/", "--line-markers", "--diagnostics=gnu", "-MF", "a.d", "-MT",
                          "t1", "-MT", "t 2", "-MP", "-o", "out.f", "--", "-src"});
  // An ASSERT stops the test here, since the fields below mean little when the line was refused.
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.settings.include_dirs, (std::vector<std::string>{"inc", "other/"}));
  EXPECT_TRUE(cl.settings.line_markers);
  EXPECT_TRUE(cl.settings.gnu_diagnostics);
  EXPECT_TRUE(cl.depfile_named);
  EXPECT_EQ(cl.depfile, "a.d");
  EXPECT_EQ(cl.targets, (std::vector<std::string>{"t1", "t 2"}));
  EXPECT_TRUE(cl.phony_includes);
  EXPECT_EQ(cl.output, "out.f");
  EXPECT_EQ(cl.source, "-src");
}

TEST(ParseCommandLine, TheDashes) {
  CommandLine cl = parse({"-", "-"});
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_TRUE(cl.source_is_stdin());
  EXPECT_TRUE(cl.output_named);
  EXPECT_FALSE(cl.output_is_file());

  cl = parse({"--", "--"});  // the second is the source
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.source, "--");

  cl = parse({"-I", "-o", "a.r"});  // an option's argument is taken as it is
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.settings.include_dirs, std::vector<std::string>{"-o"});
  EXPECT_FALSE(cl.output_named);

  cl = parse({"a.r", "--", "-o"});  // after --, an operand
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.output, "-o");
  EXPECT_TRUE(cl.output_is_operand);
}

TEST(ParseCommandLine, OptionsAfterTheOperands) {
  CommandLine cl = parse({"d.r", "-o", "d.f", "-I", "inc", "--line-markers"});
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.source, "d.r");
  EXPECT_EQ(cl.output, "d.f");
  EXPECT_FALSE(cl.output_is_operand);
  EXPECT_EQ(cl.settings.include_dirs, std::vector<std::string>{"inc"});
  EXPECT_TRUE(cl.settings.line_markers);

  cl = parse({"e.r", "-w", "link.f", "-Werror"});
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.source, "e.r");
  EXPECT_EQ(cl.output, "link.f");
  EXPECT_TRUE(cl.output_is_operand);
  EXPECT_TRUE(cl.settings.suppress_warnings);
  EXPECT_TRUE(cl.settings.warnings_are_errors);
}

TEST(ParseCommandLine, Definitions) {
  CommandLine cl = parse({"-D", "MAX=10", "-DN", "-Dtext=a >= b # note", "-D", "E=", "-D", "R=16%ff x", "a.r",
                          "-D", "MAX=20"});
  ASSERT_EQ(cl.action, Action::kTranslate);
  std::vector<std::string> entered;
  for (const Definition& d : cl.settings.definitions) entered.push_back(d.name + "=[" + d.text + "]");
  // As define statements store them: the first token as scanned, the rest
  // as written up to a comment.
  EXPECT_EQ(entered, (std::vector<std::string>{"MAX=[10]", "N=[1]", "text=[a >= b ]", "E=[]", "R=[255 x]",
                                               "MAX=[20]"}));
  // Entered before the first line, the later one winning; the reference
  // reading chain gives the same.
  const char source[] = "x = MAX + N\nif (text) y = E R\n";
  const char fortran[] = "      x = 20 + 1\n      if(.not.(a .ge. b ))goto 23000\n      y =  255 x\n23000 continue\n";
  EXPECT_EQ(translate_text(source, cl.settings).output, fortran);
  cl.settings.fast_paths = false;
  EXPECT_EQ(translate_text(source, cl.settings).output, fortran);
}

TEST(ParseCommandLine, BadCommandLines) {
  struct Case {
    std::vector<const char*> args;
    std::string message;
  };
  const Case cases[] = {
      {{}, ""},
      {{"--"}, "ratfor: no SOURCE given\n"},
      {{"--line-markers"}, "ratfor: no SOURCE given\n"},
      {{"a.r", "b.f", "c.f"}, "ratfor: extra operand 'c.f'\n"},
      {{"-o", "x.f", "a.r", "b.f"}, "ratfor: OUTPUT 'b.f' given as well as '-o'\n"},
      {{"a.r", "b.f", "-o", "x.f"}, "ratfor: OUTPUT 'b.f' given as well as '-o'\n"},
      {{"-o", "x.f", "-o", "y.f", "a.r"}, "ratfor: option '-o' given twice\n"},
      {{"-q", "a.r"}, "ratfor: unknown option '-q'\n"},
      {{"a.r", "-Q"}, "ratfor: unknown option '-Q'\n"},
      {{"--versions"}, "ratfor: unknown option '--versions'\n"},
      {{"--diagnostics", "a.r"}, "ratfor: unknown option '--diagnostics'\n"},
      {{"-M", "a.r"}, "ratfor: unknown option '-M'\n"},
      {{"-W", "a.r"}, "ratfor: unknown option '-W'\n"},
      {{"-a.r", "--help"}, "ratfor: unknown option '-a.r'\n"},
      {{"-I"}, "ratfor: option '-I' needs an argument\n"},
      {{"a.r", "-D"}, "ratfor: option '-D' needs an argument\n"},
      {{"-D", "1X=2", "a.r"}, "ratfor: option '-D 1X=2': '1X' is not a name\n"},
      {{"-D=2", "a.r"}, "ratfor: option '-D =2': '' is not a name\n"},
      {{"-D", "A B=2", "a.r"}, "ratfor: option '-D A B=2': 'A B' is not a name\n"},
      {{"-D", "A-B", "a.r"}, "ratfor: option '-D A-B': 'A-B' is not a name\n"},
      {{"-D", "A=x\ny", "a.r"}, "ratfor: option '-D A=x\ny': the text holds a line end\n"},
      {{"-D", "A='x", "a.r"}, "ratfor: option '-D A='x': missing quote.\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* a : c.args) line += std::string(" ") + a;
    SCOPED_TRACE(line);
    CommandLine cl = parse(c.args);
    EXPECT_EQ(cl.action, Action::kUsageError);
    EXPECT_EQ(cl.message, c.message);
  }
  for (const char* option : {"-o", "-MF", "-MT", "-I"}) {
    CommandLine cl = parse({"-MP", option});
    EXPECT_EQ(cl.action, Action::kUsageError);
    EXPECT_EQ(cl.message, std::string("ratfor: option '") + option + "' needs an argument\n");
  }
  CommandLine cl = parse({"-MF", "a.d", "a.r", "-"});
  EXPECT_EQ(cl.action, Action::kUsageError);
  EXPECT_EQ(cl.message, "ratfor: -MF needs an output file or -MT TARGET\n");
  EXPECT_EQ(parse({"-MF", "a.d", "-MT", "t", "a.r"}).action, Action::kTranslate);
}

TEST(ParseCommandLine, HelpAndVersionComeFirstOnceSeen) {
  EXPECT_EQ(parse({"-h"}).action, Action::kHelp);
  EXPECT_EQ(parse({"--help", "a.r", "b.f", "c.f"}).action, Action::kHelp);
  EXPECT_EQ(parse({"-I", "x", "--version", "--bogus"}).action, Action::kVersion);
  EXPECT_EQ(parse({"--bogus", "--version"}).action, Action::kUsageError);
  EXPECT_EQ(parse({"a.r", "--help"}).action, Action::kHelp);
  EXPECT_EQ(parse({"a.r", "b.r", "c.r", "--version"}).action, Action::kVersion);
  EXPECT_EQ(parse({"a.r", "--", "--help"}).action, Action::kTranslate);  // the output is named --help
  EXPECT_EQ(version_text(), std::string("ratfor ") + RATFOR_EXPECTED_VERSION + "\n");
}

}  // namespace
}  // namespace ratfor
