// Limits at their edges whose inputs or outputs are too large to keep as case
// files: generated labels up to 99999 and one past, and lines of 1 MiB. The
// expected bytes are built here by the layout rules, not by the translator.
#include <gtest/gtest.h>

#include <string>

#include "driver/translator.h"

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// A statement text laid out from column 7: 66 characters a line, each
// further line marked '*' in column 6.
std::string fortran_lines(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); at += 66)
    out += (at == 0 ? "      " : "     *") + text.substr(at, 66) + "\n";
  return out;
}

std::string report(int line, const char* message) {
  return "error at line " + std::to_string(line) + ": \n      " + message + "\n";
}

std::string repeats(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "repeat;\n";
  return s;
}

// The lines of `count` empty repeat loops, labels from 23000 on.
std::string repeat_lines(int count) {
  std::string s;
  for (int i = 0, l = 23000; i < count; ++i, l += 3)
    s += std::to_string(l) + " continue\n" + std::to_string(l + 1) + " goto " + std::to_string(l) + "\n" +
         std::to_string(l + 2) + " continue\n";
  return s;
}

// 25666 loops of three labels take 23000 to 99997; an if takes 99998 and
// 99999, the last label there is, and its else writes it.
const int kRepeats = (99999 - 23000 + 1) / 3;
const std::string kLastIf = "if (a) x = 1\nelse y = 2\n";
const std::string kLastIfLines =
    "      if(.not.(a))goto 99998\n      x = 1\n      goto 99999\n99998 continue\n      y = 2\n99999 continue\n";

TEST(Labels, RunUpToTheLastLabel) {
  ASSERT_EQ(kRepeats, 25666);
  ratfor::TranslationResult r = ratfor::translate_text(repeats(kRepeats) + kLastIf);
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.output == repeat_lines(kRepeats) + kLastIfLines) << "output of " << r.output.size() << " bytes differs";
}

TEST(Labels, OnePastTheLastEndsTheRun) {
  ratfor::TranslationResult r = ratfor::translate_text(repeats(kRepeats) + kLastIf + "if (b) z = 3\n");
  EXPECT_EQ(r.diagnostics, report(kRepeats + 3, "too many labels."));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.output == repeat_lines(kRepeats) + kLastIfLines);
}

TEST(Labels, ABlockThatDoesNotFitWhole) {
  // 99998 and 99999 are left, but a repeat needs three labels.
  ratfor::TranslationResult r = ratfor::translate_text(repeats(kRepeats + 1));
  EXPECT_EQ(r.diagnostics, report(kRepeats + 1, "too many labels."));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.output == repeat_lines(kRepeats));
}

// One source line of 1 MiB, its line end included.
TEST(LongLines, StatementOfOneMiB) {
  std::string text = "x = 1";
  while (text.size() < kMiB - 1) text += "+1";
  ASSERT_EQ(text.size() + 1, kMiB);
  ratfor::TranslationResult r = ratfor::translate_text(text + "\n");
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_TRUE(r.output == fortran_lines(text));
}

TEST(LongLines, ConditionOfOneMiB) {
  std::string condition = "(a";
  while (condition.size() + 9 < kMiB) condition += "+a";
  condition += ")";
  std::string source = "if " + condition + " x = 1\n";
  ratfor::TranslationResult r = ratfor::translate_text(source);
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_TRUE(r.output == fortran_lines("if(.not." + condition + ")goto 23000") + "      x = 1\n23000 continue\n");
}

TEST(LongLines, WordsOfOneMiB) {
  // Cut into words of 130 letters, copied one after the other.
  std::string letters(kMiB - 1, 'w');
  ratfor::TranslationResult r = ratfor::translate_text(letters + "\n");
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_TRUE(r.output == fortran_lines(letters));
}

TEST(LongLines, PassedThroughIncludeOfOneMiB) {
  std::string rest(kMiB - 20, 'f');
  std::string source = "include 'x.inc' " + rest + "\n";
  ratfor::TranslationResult r = ratfor::translate_text(source);
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_TRUE(r.output == fortran_lines("include 'x.inc' " + rest));
}

TEST(LongLines, CommentsAndBlanksOfOneMiBWriteNothing) {
  std::string source = "# " + std::string(kMiB - 3, 'c') + "\n" + std::string(kMiB - 1, ' ') + "\n" +
                       std::string(kMiB - 1, '\t') + "# tabs\nx = 1\n";
  ratfor::TranslationResult r = ratfor::translate_text(source);
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_EQ(r.output, "      x = 1\n");
}

TEST(LongLines, OneMiBOfNulBytes) {
  // Every NUL is a token with an empty text: one statement that writes
  // nothing but its indentation, cut off by the end of the input.
  ratfor::TranslationResult r = ratfor::translate_text(std::string(kMiB, '\0'));
  EXPECT_EQ(r.diagnostics, report(1, "unexpected EOF."));
  EXPECT_EQ(r.output, "      \n");
}

}  // namespace
