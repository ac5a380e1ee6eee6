// -D NAME=TEXT: the text a define statement would store, and what makes a
// definition that no define statement on one line could make.
#include "driver/definition_option.h"

#include <gtest/gtest.h>

#include <string>

namespace ratfor {
namespace {

TEST(DefinitionOf, StoresWhatADefineLineWould) {
  struct Case {
    std::string name, text, stored;
  };
  const Case cases[] = {
      {"MAX", "10", "10"},
      {"R", "16%ff + 1", "255 + 1"},  // the first token as scanned, the rest raw
      {"OP", ">= 2", ".ge. 2"},
      {"T", "a >= b # why", "a >= b "},
      {"E", "", ""},
      {"Q", "'it''s'", "'it''s'"},
      {"w_1", "x", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "=" + c.text);
    std::string stored = "unset";
    EXPECT_EQ(definition_of(c.name, c.text, &stored), "");
    EXPECT_EQ(stored, c.stored);
  }
}

TEST(DefinitionOf, RefusesWhatNoDefineLineGives) {
  struct Case {
    std::string name, text, problem;
  };
  const Case cases[] = {
      {"1X", "2", "'1X' is not a name"},
      {"", "2", "'' is not a name"},
      {"A B", "2", "'A B' is not a name"},
      {"A(", "2", "'A(' is not a name"},
      {std::string(131, 'n'), "2", "'" + std::string(131, 'n') + "' is not a name"},  // scanned as two words
      {"A", "x\ny", "the text holds a line end"},
      {"A", std::string(199, 'a'), ""},
      {"A", std::string(200, 'a'), "definition too long."},
      {"A", "\"open", "missing quote."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "=" + c.text.substr(0, 20));
    std::string stored = "unset";
    EXPECT_EQ(definition_of(c.name, c.text, &stored), c.problem);
    if (!c.problem.empty()) {
      EXPECT_EQ(stored, "unset");
    }
  }
}

}  // namespace
}  // namespace ratfor
