// Small text routines: equality, digit tests and wrapping decimal parsing.
#include "input/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ratfor {
namespace {

// Runs the routines of text.h on short literals and checks results, texts and the positions or
// bytes they leave behind. The two number conversions walk tables of cases, where SCOPED_TRACE
// names the failing row and the rows after it still run.
TEST(StringsEqual, SameBytesToTheSameEnd) {
  EXPECT_EQ(strings_equal("if", "if"), 1);
  EXPECT_EQ(strings_equal("", ""), 1);
  EXPECT_EQ(strings_equal("if", "iff"), 0);
  EXPECT_EQ(strings_equal("iff", "if"), 0);
  EXPECT_EQ(strings_equal("If", "if"), 0);
}

TEST(IsAllDigits, NotEmptyAndDigitsOnly) {
  EXPECT_EQ(is_all_digits("0123456789"), 1);
  EXPECT_EQ(is_all_digits(""), 0);
  EXPECT_EQ(is_all_digits("12a"), 0);
  EXPECT_EQ(is_all_digits(" 1"), 0);
  EXPECT_EQ(is_all_digits("-1"), 0);
  EXPECT_EQ(is_all_digits("1\x02"), 1);  // the control byte 2 classifies as a digit
}

TEST(ParseDecimal, SkipsBlanksAndWrapsAt16Bits) {
  struct Case {
    const char* text;
    int start;
    int value;
    // Where the index must stop: after the digits, or after the skipped blanks when no digit
    // follows.
    int end;
  };
  // Wrapping by example: 70000 - 65536 leaves 4464, and 65536 leaves 0.
  const Case cases[] = {
      {"42", 0, 42, 2},          {" \t 7)", 0, 7, 4},     {"(12)", 1, 12, 3},
      {"x", 0, 0, 0},            {"  ", 0, 0, 2},         {"", 0, 0, 0},
      {"32767", 0, 32767, 5},    {"32768", 0, -32768, 5}, {"65536", 0, 0, 5},
      {"70000", 0, 4464, 5},     {"1\x02", 0, -36, 2},    {"007x", 0, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int index = c.start;
    EXPECT_EQ(parse_decimal(c.text, &index), c.value);
    EXPECT_EQ(index, c.end);
  }
}

TEST(CopyStringAt, CopiesFromAnIndexToAnIndex) {
  char dst[16] = "abcdefgh";
  copy_string_at("xyz", 1, dst, 2);
  EXPECT_STREQ(dst, "abyz");
  // The copy fills indexes 2 to 4 with y, z and the NUL, so the old byte at 5 must survive.
  EXPECT_EQ(dst[5], 'f');
}

TEST(ToLowerCase, FoldsOnlyAToZ) {
  // '@' and '[' are the neighbours of A and Z, and \xc1 is 'A' with its high bit set; all three
  // must stay.
  char s[] = "AbZ_9$.\xc1@[";
  to_lower_case(s);
  EXPECT_STREQ(s, "abz_9$.\xc1@[");
}

TEST(IntToText, DigitsSignAndSize) {
  struct Case {
    int value;
    int size;
    const char* text;
    // The index of the text's last character, which is its length - 1.
    int last;
  };
  // Sizes from 8 up take the path that writes digit pairs, smaller ones the digit-by-digit loop,
  // which drops high digits when short of room. -987 in 4 bytes uses them all: sign, two digits
  // and NUL.
  const Case cases[] = {
      {0, 10, "0", 0},         {-45, 10, "-45", 2},  {-32768, 10, "-32768", 5}, {32767, 10, "32767", 4},
      {987, 4, "87", 1},       {-987, 4, "-87", 2},  {255, 10, "255", 2},       {7, 3, "7", 0},
      {-1, 10, "-1", 1},       {12345, 6, "2345", 3}, {-12345, 6, "-2345", 4},
      // each count of digits, and the 16 bits wrapped, with just room for them
      {9, 8, "9", 0},          {10, 8, "10", 1},     {99, 8, "99", 1},          {100, 8, "100", 2},
      {1000, 8, "1000", 3},    {-9999, 8, "-9999", 4}, {10000, 8, "10000", 4},  {65536 + 42, 8, "42", 1},
      {65535, 8, "-1", 1},     {-12345, 7, "-12345", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.size) + " bytes");
    char buf[16];
    // A filler that no expected text contains, so that the last loop can tell a write past the
    // given size.
    std::memset(buf, '@', sizeof buf);
    EXPECT_EQ(int_to_text(c.value, buf, c.size), c.last);
    EXPECT_STREQ(buf, c.text);
    for (int i = c.size; i < static_cast<int>(sizeof buf); ++i) EXPECT_EQ(buf[i], '@');
  }
}

}  // namespace
}  // namespace ratfor
