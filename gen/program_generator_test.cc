// The generator's presets for the benchmark: each writes the same bytes for
// the same seed, at least the size asked for, and a source that translates
// with no report (the benchmark stops at the first one); the hard preset
// holds the constructs it is there for.
#include "program_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "driver/translator.h"

namespace {

std::string source_of(const std::string& name, uint64_t seed, uint64_t size,
                      ratfor_gen::SourceStats* stats = nullptr) {
  ratfor_gen::Preset preset;
  EXPECT_TRUE(ratfor_gen::find_preset(name, &preset)) << name;
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  EXPECT_TRUE(ratfor_gen::write_source(preset, seed, size, f, stats)) << name;
  std::string text(static_cast<std::size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  EXPECT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
  std::fclose(f);
  return text;
}

TEST(Presets, EachWritesAValidSourceOfTheSizeAskedFor) {
  for (const char* name : {"mixed", "control", "defines", "nested", "hard"}) {
    constexpr uint64_t kSize = 256 * 1024;
    ratfor_gen::SourceStats stats;
    std::string text = source_of(name, 3, kSize, &stats);
    EXPECT_GE(text.size(), kSize) << name;
    EXPECT_LT(text.size(), 2 * kSize) << name;
    EXPECT_EQ(text, source_of(name, 3, kSize)) << name;
    EXPECT_NE(text, source_of(name, 4, kSize)) << name;
    ratfor::TranslationResult r = ratfor::translate_text(text, ratfor::Settings{});
    // A warning leaves the status 0, but the benchmark stops at it all the same.
    EXPECT_EQ(r.diagnostics.substr(0, 2000), "") << name;
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_GT(stats.labels, 0) << name;
  }
}

TEST(Presets, NestedOpensStatementsCloseToTheLimit) {
  ratfor_gen::SourceStats stats;
  source_of("nested", 1, 256 * 1024, &stats);
  EXPECT_GE(stats.deepest, 80);
}

// Counts of what makes the hard preset hard, per source of 256 KiB.
TEST(Presets, HardHoldsItsConstructs) {
  std::string text = source_of("hard", 1, 256 * 1024);
  auto count = [&](const char* pattern) {
    std::regex re(pattern);
    return std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator());
  };
  EXPECT_GT(count("define"), 50);                    // definitions made and made again
  EXPECT_GT(count("\\bZN[0-9]+\\b"), 2000);           // uses of defined names
  EXPECT_GT(count("[-+*,&|] *\n"), 2000);             // continuation lines
  EXPECT_GT(count("\\b[A-Z][a-z]+\\b"), 1000);        // mixed-case words
  EXPECT_GT(count("\\b[0-9]+%[0-9a-zA-Z]+"), 500);    // radix numbers
  EXPECT_GT(count("#[^\n]*\n *[^ \n#]"), 500);       // comments
}

}  // namespace
