// Small routines over NUL-terminated texts.
#include "input/text.h"

#include <cstring>

#include "input/chars.h"
#include "input/tokens.h"

namespace ratfor {

// Compares, copies, folds and converts NUL-terminated texts, keeping no state between calls.
// Numbers pass through 16 bits both ways: parse_decimal wraps as it reads, and int_to_text narrows
// its argument first, so 65535 is written as "-1". Only int_to_text is told the size of its
// buffer.
int strings_equal(const char* a, const char* b) {
  while (*a == *b) {
    if (*a == 0) return 1;
    ++a;
    ++b;
  }
  return 0;
}

void copy_string_at(const char* src, int i, char* dst, int j) {
  while ((dst[j++] = src[i++]) != 0) {
  }
}

int is_all_digits(const char* s) {
  if (*s == 0) return 0;
  for (; *s; ++s)
    if (char_class(*s) != DIGIT) return 0;
  return 1;
}

int16_t parse_decimal(const char* s, int* index) {
  int i = *index;
  while (s[i] == ' ' || s[i] == '\t') ++i;
  int16_t value = 0;
  while (s[i] != 0 && char_class(s[i]) == DIGIT) {
    // The cast wraps after each digit: "32768" reaches 3276, then gives -32768. The control byte 2
    // passes the digit test too and adds 2 - 48, so "1\x02" gives -36.
    value = static_cast<int16_t>(value * 10 + (static_cast<signed char>(s[i]) - '0'));
    ++i;
  }
  *index = i;
  return value;
}

int int_to_text(int value, char* buffer, int size) {
  int16_t v = static_cast<int16_t>(value);
  bool negative = v < 0;
  // Widened before it is negated, as 32768 does not fit in 16 bits.
  uint32_t magnitude = negative ? static_cast<uint32_t>(-static_cast<int32_t>(v)) : static_cast<uint32_t>(v);
  if (size >= 8) {
    // Room for all five digits and the sign: written from the last digit
    // back, two at a time.
    char* dst = buffer;
    if (negative) *dst++ = '-';
    int digits = magnitude < 10 ? 1 : magnitude < 100 ? 2 : magnitude < 1000 ? 3 : magnitude < 10000 ? 4 : 5;
    char* end = dst + digits;
    *end = 0;
    // For 12345, "45" and then "23" are written, and the 1 left over goes to dst.
    while (magnitude >= 100) {
      end -= 2;
      std::memcpy(end, kDigitPairs.text + 2 * (magnitude % 100), 2);
      magnitude /= 100;
    }
    if (magnitude >= 10)
      std::memcpy(dst, kDigitPairs.text + 2 * magnitude, 2);
    else
      *dst = static_cast<char>('0' + magnitude);
    return static_cast<int>(dst - buffer) + digits - 1;
  }
  int n = 0;
  // Runs at least once, so 0 gives "0". Two bytes stay reserved for sign and NUL even without a
  // sign: 987 in 4 bytes gives "87".
  do {
    buffer[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && n < size - 2);
  if (negative) buffer[n++] = '-';
  buffer[n] = 0;
  for (int i = 0, j = n - 1; i < j; ++i, --j) {
    char t = buffer[i];
    buffer[i] = buffer[j];
    buffer[j] = t;
  }
  return n - 1;
}

void to_lower_case(char* s) {
  for (; *s; ++s)
    if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
}

}  // namespace ratfor
