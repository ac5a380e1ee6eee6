// Small routines over NUL-terminated texts, shared by every stage.
#pragma once

#include <cstdint>

namespace ratfor {

/// 1 when `a` and `b` hold the same bytes up to the same NUL; case-sensitive.
int strings_equal(const char* a, const char* b);

/// Copies `src` from index `i` up to its NUL into `dst` from index `j`, with
/// the NUL. The caller checks the room.
void copy_string_at(const char* src, int i, char* dst, int j);

/// 1 when `s` is not empty and every character is a digit (the control byte 2
/// counts as one, as it classifies as a digit).
int is_all_digits(const char* s);

/// Skips blanks and tabs from `*index`, reads the digits after them into a
/// wrapping 16-bit value, leaves `*index` after them; 0 when none follow.
int16_t parse_decimal(const char* s, int* index);

/// The decimal texts "00" to "99", two bytes each.
struct DigitPairs {
  char text[200] = {};
  constexpr DigitPairs() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
/// The one table of digit pairs.
inline constexpr DigitPairs kDigitPairs;

/// Writes the decimal text of the 16-bit `value` into `buffer` of `size`
/// bytes (at most size - 2 digits, the lowest kept); returns its length - 1.
int int_to_text(int value, char* buffer, int size);

/// Folds A-Z to a-z in place.
void to_lower_case(char* s);

}  // namespace ratfor
