// Definition table: buckets, chains, lookup by exact name, redefinition.
#include "input/definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context.h"
#include "input/macros.h"

namespace ratfor {
namespace {

// The names of a bucket's chain, head first.
std::vector<std::string> chain(const DefinitionTable& t, int bucket) {
  std::vector<std::string> names;
  for (const DefinitionEntry* e = t.definition_table[bucket]; e; e = e->next) names.push_back(e->name);
  return names;
}

int entries(const DefinitionTable& t) {
  int n = 0;
  for (int b = 0; b < DefinitionTable::kBuckets; ++b) n += static_cast<int>(chain(t, b).size());
  return n;
}

TEST(DefinitionTable, HashIsTheCharacterSumModulo100) {
  EXPECT_EQ(DefinitionTable::hash_name("define"), 19);  // 619
  EXPECT_EQ(DefinitionTable::hash_name("DEFINE"), 27);  // 427
  EXPECT_EQ(DefinitionTable::hash_name("eos"), 27);     // 327
  EXPECT_EQ(DefinitionTable::hash_name("ab"), 95);
  EXPECT_EQ(DefinitionTable::hash_name("ba"), 95);
  EXPECT_EQ(DefinitionTable::hash_name(""), 0);
  EXPECT_EQ(DefinitionTable::hash_name("d"), 0);  // 100
}

TEST(DefinitionTable, StartsWithTheTwoBuiltInsOnly) {
  InputStream s("");
  Context cx(&s);
  EXPECT_EQ(entries(cx.defs), 2);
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

TEST(DefinitionTable, EqualSumsShareAChainMostRecentFirst) {
  InputStream s("");
  Context cx(&s);
  cx.defs.install_definition("ab", "1");
  cx.defs.install_definition("ba", "2");
  EXPECT_EQ(chain(cx.defs, 95), (std::vector<std::string>{"ba", "ab"}));
  EXPECT_STREQ(cx.defs.find_entry("ab")->text, "1");
  EXPECT_STREQ(cx.defs.find_entry("ba")->text, "2");

  cx.defs.install_definition("eos", "-2");
  EXPECT_EQ(chain(cx.defs, 27), (std::vector<std::string>{"eos", "DEFINE"}));
  EXPECT_STREQ(cx.defs.find_entry("eos")->text, "-2");
  EXPECT_STREQ(cx.defs.find_entry("DEFINE")->text, "\x13");
}

TEST(DefinitionTable, RedefinitionReplacesTheTextInPlace) {
  InputStream s("");
  Context cx(&s);
  DefinitionEntry* first = cx.defs.install_definition("MAX", "10");
  cx.defs.install_definition("AMX", "other");  // same bucket, now ahead of MAX
  DefinitionEntry* again = cx.defs.install_definition("MAX", "20");
  EXPECT_EQ(again, first);
  EXPECT_STREQ(cx.defs.find_entry("MAX")->text, "20");
  EXPECT_EQ(entries(cx.defs), 4);
  EXPECT_EQ(chain(cx.defs, DefinitionTable::hash_name("MAX")), (std::vector<std::string>{"AMX", "MAX"}));

  // The built-ins can be redefined like any name.
  cx.defs.install_definition("define", "x");
  EXPECT_STREQ(cx.defs.find_entry("define")->text, "x");
  EXPECT_EQ(entries(cx.defs), 4);
}

TEST(DefinitionTable, NamesAreCaseSensitiveAndTextsMayBeEmpty) {
  InputStream s("");
  Context cx(&s);
  cx.defs.install_definition("MAX", "1");
  cx.defs.install_definition("max", "");
  EXPECT_STREQ(cx.defs.find_entry("MAX")->text, "1");
  EXPECT_STREQ(cx.defs.find_entry("max")->text, "");
  EXPECT_EQ(cx.defs.find_entry("Max"), nullptr);
}

TEST(DefinitionTable, FindsLongNamesByTheirWholeText) {
  InputStream s("");
  Context cx(&s);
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
  EXPECT_EQ(cx.defs.find_entry(std::string(129, 'n').append("m").c_str()), nullptr);
}

TEST(LookupDefinition, CopiesTheTextOrLeavesTheBufferAlone) {
  InputStream s("");
  Context cx(&s);
  cx.defs.install_definition("N", " 5");
  char text[kDefinitionSize] = "untouched";
  EXPECT_EQ(lookup_definition(cx, "M", text), 0);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(lookup_definition(cx, "N", text), 1);
  EXPECT_STREQ(text, " 5");
  std::string longest(199, 't');
  cx.defs.install_definition("L", longest.c_str());
  EXPECT_EQ(lookup_definition(cx, "L", text), 1);
  EXPECT_EQ(std::string(text), longest);
}

}  // namespace
}  // namespace ratfor
