// Definition table: lookup by exact name, redefinition, texts through the
// reading chain.
#include "input/definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context.h"
#include "driver/translator.h"

namespace ratfor {
namespace {

// Only the two one-case spellings are entered. Define and definE share first byte and length 6
// with a built-in, so they pass the table's filter and fail in the probe; defin and defines have
// lengths 5 and 7, which the filter rejects before any hashing.
TEST(DefinitionTable, StartsWithTheTwoBuiltInsOnly) {
  InputStream s("");
  Context cx(&s);
  // Nothing is installed here, so a new Context brings both names itself, and the sizes expected
  // in later tests include them.
  EXPECT_EQ(cx.defs.size(), 2u);
  for (const char* name : {"define", "DEFINE"}) {
    DefinitionEntry* e = cx.defs.find_entry(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_STREQ(e->text, "\x13");
  }
  EXPECT_EQ(cx.defs.find_entry("Define"), nullptr);
  EXPECT_EQ(cx.defs.find_entry("definE"), nullptr);
  EXPECT_EQ(cx.defs.find_entry("defin"), nullptr);
  EXPECT_EQ(cx.defs.find_entry("defines"), nullptr);
}

TEST(DefinitionTable, NamesOfEqualCharacterSumsAreEachFoundByTheirOwnName) {
  InputStream s("");
  Context cx(&s);
  cx.defs.install_definition("ab", "1");
  cx.defs.install_definition("ba", "2");
  cx.defs.install_definition("eos", "-2");  // the sum of DEFINE's characters, less 100
  EXPECT_STREQ(cx.defs.find_entry("ab")->text, "1");
  EXPECT_STREQ(cx.defs.find_entry("ba")->text, "2");
  EXPECT_STREQ(cx.defs.find_entry("eos")->text, "-2");
  EXPECT_STREQ(cx.defs.find_entry("DEFINE")->text, "\x13");
  // The names entered under 'a' have length 2 only, so a length of 3 is turned away without a
  // probe.
  EXPECT_EQ(cx.defs.find_entry("aab"), nullptr);
  // Lookups by a length into a longer text see only that length.
  EXPECT_STREQ(cx.defs.find_entry("eosx", 3)->text, "-2");
  EXPECT_EQ(cx.defs.find_entry("eosx", 4), nullptr);
  EXPECT_EQ(cx.defs.find_entry("eos", 2), nullptr);
}

TEST(DefinitionTable, RedefinitionReplacesTheText) {
  InputStream s("");
  Context cx(&s);
  DefinitionEntry* first = cx.defs.install_definition("MAX", "10");
  cx.defs.install_definition("AMX", "other");
  DefinitionEntry* again = cx.defs.install_definition("MAX", "20");
  // A redefinition swaps the text inside the existing entry, so an entry pointer stays good, but a
  // text pointer taken earlier is freed.
  EXPECT_EQ(again, first);
  EXPECT_STREQ(cx.defs.find_entry("MAX")->text, "20");
  EXPECT_STREQ(cx.defs.find_entry("AMX")->text, "other");
  // Two built-ins plus MAX and AMX; the second MAX adds nothing.
  EXPECT_EQ(cx.defs.size(), 4u);

  // The built-ins can be redefined like any name.
  cx.defs.install_definition("define", "x");
  EXPECT_STREQ(cx.defs.find_entry("define")->text, "x");
  EXPECT_EQ(cx.defs.size(), 4u);
}

TEST(DefinitionTable, ThousandsOfNamesAreEachFound) {
  InputStream s("");
  Context cx(&s);
  auto name = [](int i) {
    std::string n(1, 'N');
    n += std::to_string(i);
    return n;
  };
  // The index starts at 64 places and doubles to stay at most half full. With 5002 entries it ends
  // at 16384, so names placed early must survive eight rebuilds.
  for (int i = 0; i < 5000; ++i) cx.defs.install_definition(name(i).c_str(), std::to_string(i).c_str());
  EXPECT_EQ(cx.defs.size(), 5002u);
  for (int i = 0; i < 5000; ++i) {
    const DefinitionEntry* e = cx.defs.find_entry(name(i).c_str());
    ASSERT_NE(e, nullptr) << i;
    EXPECT_EQ(e->text, std::to_string(i));
  }
  // N1000 to N4999 share this first byte and length, so only the probe can reject it.
  EXPECT_EQ(cx.defs.find_entry("N5000"), nullptr);
}

// Names of every length up to ten that differ from each other in one byte,
// wherever it stands, are told apart; looked up by their bytes in a longer
// text, only their own bytes count.
TEST(DefinitionTable, NamesThatDifferInOneByteAreEachFoundByTheirOwn) {
  InputStream s("");
  Context cx(&s);
  std::vector<std::string> names;
  for (std::size_t length = 1; length <= 10; ++length) {
    const std::string base(length, 'q');
    names.push_back(base);
    for (std::size_t at = 0; at < length; ++at) {
      std::string other = base;
      other[at] = 'r';
      names.push_back(other);
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i) cx.defs.install_definition(names[i].c_str(), std::to_string(i).c_str());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string in_text = names[i] + "qr";
    const DefinitionEntry* e = cx.defs.find_entry(in_text.c_str(), names[i].size());
    ASSERT_NE(e, nullptr) << names[i];
    EXPECT_STREQ(e->text, std::to_string(i).c_str()) << names[i];
    EXPECT_EQ(std::string(e->name), names[i]);
  }
  EXPECT_EQ(cx.defs.find_entry("qqqqqqqqqqq"), nullptr);
  EXPECT_EQ(cx.defs.find_entry("rr"), nullptr);
  EXPECT_EQ(cx.defs.find_entry("rrq"), nullptr);
}

// A lookup compares a name's first and last bytes, which overlap or repeat
// in names of other lengths: "abab" begins and ends as "ababab" does, and
// "abcdefgh" as "abcdefghabcdefgh". Each is found by its own length alone.
TEST(DefinitionTable, NamesWhoseEndsRepeatAreToldApartByTheirLength) {
  InputStream s("");
  Context cx(&s);
  const std::vector<std::string> names = {"a",        "aa",        "aaa",       "aaaa",      "aaaaaaa",
                                          "aaaaaaaa", "ab",        "abab",      "ababab",    "abababa",
                                          "abcd",     "abcdabcd",  "abcdefgh",  "abcdefghabcdefgh",
                                          "abcdefghXabcdefgh",     "abcdefghYYabcdefgh"};
  for (std::size_t i = 0; i < names.size(); i += 2) cx.defs.install_definition(names[i].c_str(), names[i].c_str());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const DefinitionEntry* e = cx.defs.find_entry(names[i].c_str());
    if (i % 2) {
      EXPECT_EQ(e, nullptr) << names[i];
    } else {
      ASSERT_NE(e, nullptr) << names[i];
      EXPECT_EQ(std::string(e->text), names[i]);
    }
  }
  for (std::size_t i = 1; i < names.size(); i += 2) cx.defs.install_definition(names[i].c_str(), names[i].c_str());
  for (const std::string& n : names) {
    const DefinitionEntry* e = cx.defs.find_entry(n.c_str());
    ASSERT_NE(e, nullptr) << n;
    EXPECT_EQ(std::string(e->text), n);
  }
  EXPECT_EQ(cx.defs.find_entry("abababab"), nullptr);
  EXPECT_EQ(cx.defs.find_entry("aaaaa"), nullptr);
  EXPECT_EQ(cx.defs.find_entry("abcdefgXabcdefgh"), nullptr);
  // A name of 64 bytes passes the filter for none: none is found.
  const std::string n64(64, 'a');
  cx.defs.install_definition(n64.c_str(), "64");
  EXPECT_STREQ(cx.defs.find_entry(n64.c_str())->text, "64");
  EXPECT_EQ(cx.defs.find_entry(n64.c_str(), 0), nullptr);
}

TEST(DefinitionTable, NamesAreCaseSensitiveAndTextsMayBeEmpty) {
  InputStream s("");
  Context cx(&s);
  cx.defs.install_definition("MAX", "1");
  // An empty text still makes an entry: the lookup gives a non-null entry, unlike an undefined
  // name.
  cx.defs.install_definition("max", "");
  EXPECT_STREQ(cx.defs.find_entry("MAX")->text, "1");
  EXPECT_STREQ(cx.defs.find_entry("max")->text, "");
  EXPECT_EQ(cx.defs.find_entry("Max"), nullptr);
}

TEST(DefinitionTable, FindsLongNamesByTheirWholeText) {
  InputStream s("");
  Context cx(&s);
  // The filter keeps lengths modulo 64, so 62, 63, 100 and 130 fall on bits 62, 63, 36 and 2.
  const std::string n62(62, 'n'), n63(63, 'n'), n100(100, 'n'), n130(130, 'n');
  cx.defs.install_definition(n63.c_str(), "63");
  EXPECT_EQ(cx.defs.find_entry(n62.c_str()), nullptr);
  EXPECT_EQ(cx.defs.find_entry(n100.c_str()), nullptr);
  cx.defs.install_definition(n130.c_str(), "130");
  cx.defs.install_definition(n62.c_str(), "62");
  EXPECT_STREQ(cx.defs.find_entry(n62.c_str())->text, "62");
  EXPECT_STREQ(cx.defs.find_entry(n63.c_str())->text, "63");
  EXPECT_STREQ(cx.defs.find_entry(n130.c_str())->text, "130");
  EXPECT_EQ(cx.defs.find_entry(n100.c_str()), nullptr);
  // Also 130 bytes long, it passes the filter; its last four bytes, which go into the hash,
  // differ.
  EXPECT_EQ(cx.defs.find_entry(std::string(129, 'n').append("m").c_str()), nullptr);
}

// A defined name reads as its whole text, its longest included; a name not
// entered reads as itself, in lower case.
TEST(DefinitionTable, TextsReachTheOutputWhole) {
  std::string longest(199, 't');
  // Blanks at 9, 19 and so on to 189 leave twenty words of nine letters.
  for (int i = 9; i < 199; i += 10) longest[static_cast<std::size_t>(i)] = ' ';
  Settings reference;
  reference.fast_paths = false;
  // Both settings must give the same output, with the fast paths and without.
  for (const Settings& settings : {Settings{}, reference}) {
    std::string source = "define(N, 5)\nx = N + M\ndefine L ";
    source += longest;
    source += "\ny = L\n";
    TranslationResult r = translate_text(source, settings);
    EXPECT_EQ(r.diagnostics, "");
    std::string expected_rest = "y = ";
    expected_rest += longest;
    std::string out = r.output;
    // The blank after the comma belongs to N's text, hence two blanks before 5. Six leading
    // blanks, ten characters and the line end make 17.
    EXPECT_EQ(out.compare(0, 17, "      x =  5 + m\n"), 0) << out;
    // The long text runs over continuation lines.
    std::string joined;
    std::size_t at = 17;
    while (at < out.size()) {
      std::size_t end = out.find('\n', at);
      // Dropping the first six columns, which hold the label and continuation mark, rejoins the
      // statement.
      joined += out.substr(at + 6, end - at - 6);
      at = end + 1;
    }
    EXPECT_EQ(joined, expected_rest);
  }
}

}  // namespace
}  // namespace ratfor
