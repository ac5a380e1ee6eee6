// Dependency rules: escaping for make, and the shape of the rule.
#include "driver/depfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ratfor {
namespace {

TEST(MakeEscape, BlanksHashAndDollar) {
  struct Case {
    std::string name, escaped;
  };
  const Case cases[] = {
      {"plain/x.r", "plain/x.r"},
      {"a b.r", "a\\ b.r"},
      {"a\tb.r", "a\\\tb.r"},
      {"$x.r", "$$x.r"},
      {"#1.r", "\\#1.r"},
      {"dir\\ x", "dir\\\\\\ x"},  // the backslash before a blank is doubled
      {"dir\\x", "dir\\x"},        // elsewhere it stays as it is
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(make_escape(c.name), c.escaped) << c.name;
}

TEST(DependencyRule, EachFileOnceInOrder) {
  EXPECT_EQ(dependency_rule({"out.f"}, "a.r", {}, false), "out.f: a.r\n");
  EXPECT_EQ(dependency_rule({"out.f"}, "a.r", {}, true), "out.f: a.r\n");
  EXPECT_EQ(dependency_rule({"t"}, "", {}, true), "t:\n");
  EXPECT_EQ(dependency_rule({"out.f"}, "a.r", {"b.r", "c.r", "b.r", "a.r", "d.r"}, false),
            "out.f: a.r \\\n  b.r \\\n  c.r \\\n  d.r\n");
  EXPECT_EQ(dependency_rule({"o 1.f", "o$"}, "", {"b.r", "b.r"}, true), "o\\ 1.f o$$: b.r\n\nb.r:\n");
  EXPECT_EQ(dependency_rule({"out.f"}, "a.r", {"b.r", "c d.r", "b.r"}, true),
            "out.f: a.r \\\n  b.r \\\n  c\\ d.r\n\nb.r:\n\nc\\ d.r:\n");
}

}  // namespace
}  // namespace ratfor
