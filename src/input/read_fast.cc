// The token reader's fast half (see read_fast.h for what it skips and when
// it hands over).
#include "input/read_fast.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "input/macros.h"

namespace ratfor {

namespace {

inline bool is_upper(unsigned char c) { return static_cast<unsigned char>(c - 'A') < 26; }

inline bool is_letter(unsigned char c) { return static_cast<unsigned char>((c | 32) - 'a') < 26; }

// Whether `text`, the replacement of a defined name ended by the byte at q,
// is one word that reads as it stands (a name that is not defined itself,
// nor function or include): then its text, in lower case, goes to `buf`.
bool alias_of_a_word(Context& cx, const char* text, const unsigned char* q, char* buf) {
  if (*q == '\r' || *q == kCtrlZ || *q == kEndByte) return false;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  if (!is_letter(t[0])) return false;
  std::size_t n = 1;
  while (kWordChars.table[t[n]]) ++n;
  if (t[n] != 0 || n > static_cast<std::size_t>(kTokenSize - 3)) return false;
  const char* read = word_as_read(cx.defs, t, static_cast<int>(n), false, buf);
  if (!read) return false;
  if (read != buf) std::memcpy(buf, read, n);
  buf[n] = 0;
  return true;
}

}  // namespace

const char* word_as_read(const DefinitionTable& defs, const unsigned char* p, int length, bool read_twice,
                         char* folded) {
  const char* text = reinterpret_cast<const char*>(p);
  if (defs.is_defined(text, static_cast<std::size_t>(length))) return nullptr;
  bool upper = false;
  for (int i = 0; i < length; ++i) upper |= is_upper(p[i]);
  if (upper) {
    for (int i = 0; i < length; ++i) folded[i] = static_cast<char>(is_upper(p[i]) ? p[i] + 32 : p[i]);
    text = folded;
    if (read_twice && defs.is_defined(text, static_cast<std::size_t>(length))) return nullptr;
  }
  if (length == 8 && std::memcmp(text, "function", 8) == 0) return nullptr;
  if (length == 7 && std::memcmp(text, "include", 7) == 0) return nullptr;
  return text;
}

int read_statement_start(Context& cx, char* buf) {
  CharSource& src = cx.chars;
  if (!src.fast || cx.include.include_level < 0) return 0;
  InputStream& in = *src.stream;
  if (!src.reads_stream()) return 0;
  int64_t& line_number = cx.include.line_number[cx.include.include_level];
  const unsigned char* p = in.pos();
  const unsigned char* const e = in.limit();
  for (;;) {
    // Indentation, eight bytes at a time: up to the first that is no blank.
    while (e - p >= 8) {
      uint64_t eight;
      std::memcpy(&eight, p, 8);
      uint64_t others = eight ^ 0x2020202020202020u;
      if (others == 0) {
        p += 8;
        continue;
      }
      if constexpr (std::endian::native == std::endian::little) p += std::countr_zero(others) / 8;
      break;
    }
    while (p < e && (*p == ' ' || *p == '\t')) ++p;  // tabs, and the end of the buffer
    if (p >= e) break;
    if (*p == '\n') {
      ++line_number;
      ++p;
      continue;
    }
    if (*p == '#') {  // a comment: only its line end is a token
      const void* end = std::memchr(p, '\n', static_cast<std::size_t>(e - p));
      // Bytes that text mode changes end or alter the comment: the chain reads those.
      if (!end || std::memchr(p, '\r', static_cast<std::size_t>(static_cast<const unsigned char*>(end) - p)) ||
          std::memchr(p, kCtrlZ, static_cast<std::size_t>(static_cast<const unsigned char*>(end) - p)) ||
          std::memchr(p, kEndByte, static_cast<std::size_t>(static_cast<const unsigned char*>(end) - p)))
        break;
      p = static_cast<const unsigned char*>(end) + 1;
      ++line_number;
      continue;
    }
    if (*p == '{' || *p == '}' || *p == ';') {
      buf[0] = static_cast<char>(*p);
      buf[1] = 0;
      in.skip_to(p + 1);
      return *p;
    }
    if (!is_letter(*p)) break;
    // Scanned and folded into `buf` in one pass.
    constexpr int kWordMax = kTokenSize - 2;
    const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
    buf[0] = static_cast<char>(is_upper(*p) ? *p + 32 : *p);
    if (max < 2) break;
    std::ptrdiff_t i = 1;
    unsigned char c;
    do {
      c = kWordFold.table[p[i]];
      buf[i] = static_cast<char>(c);  // the byte after the word is written over later
    } while (c && ++i < max);
    if (c) break;
    const unsigned char* q = p + i;
    int length = static_cast<int>(i);
    if (const DefinitionEntry* def = cx.defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length))) {
      if (!alias_of_a_word(cx, def->text, q, buf)) break;
      src.push_back_taken(q);  // as expand_word leaves it: the byte that ended the name is pushed back
      count_expansion(cx);
      return WORD;
    }
    // Not defined as it stands; its lower-case form is read once only.
    if (length >= 7 && ((length == 8 && std::memcmp(buf, "function", 8) == 0) ||
                        (length == 7 && std::memcmp(buf, "include", 7) == 0)))
      break;
    buf[length] = 0;
    in.skip_to(q);
    return WORD;
  }
  in.skip_to(p);
  return 0;
}

}  // namespace ratfor
