// Character source: text-mode reading and the push-back stack.
#include "input/chars.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/context.h"

namespace ratfor {
namespace {

TEST(InputStream, ReadsTextMode) {
  std::string text("a\r\nb\rc", 6);
  InputStream s(text);
  EXPECT_EQ(s.get(), 'a');
  EXPECT_EQ(s.get(), '\n');
  EXPECT_EQ(s.get(), 'b');
  EXPECT_EQ(s.get(), '\r');
  EXPECT_EQ(s.get(), 'c');
  EXPECT_EQ(s.get(), END_OF_FILE);
  EXPECT_EQ(s.get(), END_OF_FILE);
}

TEST(CharSource, PushedBackStringComesFirst) {
  InputStream s("z");
  Context cx(&s);
  cx.chars.push_back_string("abc");
  char c;
  EXPECT_EQ(cx.chars.get_char(&c), 'a');
  EXPECT_EQ(cx.chars.get_char(&c), 'b');
  EXPECT_EQ(cx.chars.get_char(&c), 'c');
  EXPECT_EQ(cx.chars.get_char(&c), 'z');
}

}  // namespace
}  // namespace ratfor
