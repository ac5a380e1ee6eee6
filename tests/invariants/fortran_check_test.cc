// The checker of the output invariants finds each kind of fault; without
// this the invariant test could pass on a checker that sees nothing.
#include "fortran_check.h"

#include <gtest/gtest.h>

namespace {

// Runs check_fortran on small hand-written texts: a well-formed one must give an empty list, and
// each broken one must give a message that holds an expected phrase. The phrases leave out the
// line number, so the cases do not pin where a fault is reported.
TEST(CheckFortran, AcceptsWellFormedUnits) {
  // The goto 2 and its continuation 3002 join to goto 23002. Label 10 may stand in both units, as
  // labels below 23000 need be unique only within one.
  const char* good =
      "      subroutine s\n"
      "10    do23000 i = 1, 2\n"
      "      if(.not.(i .gt. 0))goto 2\n"
      "     *3002\n"
      "      goto 10\n"
      "23002 continue\n"
      "23000 continue\n"
      "      end\n"
      "      subroutine t\n"
      "10    continue\n"
      "      end\n";
  EXPECT_EQ(ratfor_test::check_fortran(good), std::vector<std::string>{});
}

TEST(CheckFortran, FindsEachFault) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"      x = 1", "no line end"},
      {"      x = 111111111111111111111111111111111111111111111111111111111111111111\n", "longer than 72"},
      {"      \n", "no statement text"},
      {" 10   x = 1\n", "columns 1-5"},
      {"1a    x = 1\n", "columns 1-5"},
      {"     1x = 1\n", "column 6"},
      {"10   *x = 1\n", "continuation line with a label"},
      {"     *x = 1\n", "nothing to continue"},
      {"10    x = 1\n10    y = 2\n", "label 10 defined twice"},
      {"      goto 20\n", "label 20 named but defined 0 times"},
      {"      if(.not.(a))goto 23001\n      end\n23001 continue\n", "label 23001 named"},
      {"      do23000 i = 1, 2\n", "label 23000 named"},
      {"23000 continue\n      end\n23000 continue\n", "generated label 23000 defined twice"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults = ratfor_test::check_fortran(c.text);
    bool found = false;
    // A text may give several faults, as the labelled continuation line also has nothing to
    // continue, so a match anywhere in the list is enough.
    for (const std::string& f : faults) found = found || f.find(c.fault) != std::string::npos;
    EXPECT_TRUE(found) << "'" << c.text << "' should give '" << c.fault << "'";
  }
}

}  // namespace
