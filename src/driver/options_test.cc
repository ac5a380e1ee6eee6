// Command line: what each form of argument list asks for, without the binary.
#include "driver/options.h"

#include <gtest/gtest.h>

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

  cl = parse({"a.r", "-o"});  // options only before SOURCE
  ASSERT_EQ(cl.action, Action::kTranslate);
  EXPECT_EQ(cl.output, "-o");
}

TEST(ParseCommandLine, BadCommandLines) {
  struct Case {
    std::vector<const char*> args;
    std::string message;
  };
  // The message stays empty when the names are at fault: no SOURCE, too many names, or an output
  // named twice, be it by -o and OUTPUT or by two -o. It names the option when one is at fault.
  // `-a.r` before `--help` shows that the first bad option ends the parse.
  const Case cases[] = {
      {{}, ""},
      {{"--"}, ""},
      {{"--line-markers"}, ""},
      {{"a.r", "b.f", "c.f"}, ""},
      {{"-o", "x.f", "a.r", "b.f"}, ""},
      {{"-o", "x.f", "-o", "y.f", "a.r"}, ""},
      {{"-q", "a.r"}, "ratfor: unknown option '-q'\n"},
      {{"--versions"}, "ratfor: unknown option '--versions'\n"},
      {{"--diagnostics", "a.r"}, "ratfor: unknown option '--diagnostics'\n"},
      {{"-M", "a.r"}, "ratfor: unknown option '-M'\n"},
      {{"-a.r", "--help"}, "ratfor: unknown option '-a.r'\n"},
      {{"-I"}, "ratfor: option '-I' needs an argument\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* a : c.args) line += std::string(" ") + a;
    // The cases share the same checks, so a failure needs the argument list to tell which case it
    // came from.
    SCOPED_TRACE(line);
    CommandLine cl = parse(c.args);
    EXPECT_EQ(cl.action, Action::kUsageError);
    EXPECT_EQ(cl.message, c.message);
  }
  // Each option stands last, after a valid one, so nothing is left for it to take.
  for (const char* option : {"-o", "-MF", "-MT", "-I"}) {
    CommandLine cl = parse({"-MP", option});
    EXPECT_EQ(cl.action, Action::kUsageError);
    EXPECT_EQ(cl.message, std::string("ratfor: option '") + option + "' needs an argument\n");
  }
  // Here the output is the standard output, which gives the make rule no file name for its target;
  // a -MT supplies one, even with no OUTPUT.
  CommandLine cl = parse({"-MF", "a.d", "a.r", "-"});
  EXPECT_EQ(cl.action, Action::kUsageError);
  EXPECT_EQ(cl.message, "ratfor: -MF needs an output file or -MT TARGET\n");
  EXPECT_EQ(parse({"-MF", "a.d", "-MT", "t", "a.r"}).action, Action::kTranslate);
}

TEST(ParseCommandLine, HelpAndVersionComeFirstOnceSeen) {
  EXPECT_EQ(parse({"-h"}).action, Action::kHelp);
  EXPECT_EQ(parse({"--help", "a.r", "b.f", "c.f"}).action, Action::kHelp);
  // Arguments are taken left to right: -I consumes `x`, then --version settles the action before
  // `--bogus` is looked at. In the reverse order the unknown option wins.
  EXPECT_EQ(parse({"-I", "x", "--version", "--bogus"}).action, Action::kVersion);
  EXPECT_EQ(parse({"--bogus", "--version"}).action, Action::kUsageError);
  EXPECT_EQ(parse({"a.r", "--help"}).action, Action::kTranslate);  // the output is named --help
  EXPECT_EQ(version_text(), std::string("ratfor ") + RATFOR_EXPECTED_VERSION + "\n");
}

}  // namespace
}  // namespace ratfor
