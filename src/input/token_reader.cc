// Token reader: include statements, the end of include files, and the name
// after the word function, on top of macro expansion.
#include "input/token_reader.h"

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "input/lexicon.h"
#include "input/macros.h"
#include "input/origin.h"
#include "input/text.h"

// comment_line_end compares sixteen bytes at once in the fast path's
// portable vector type, where the build has SSE2 and the vector
// instructions are not turned off.
#include "input/vector16.h"

namespace ratfor {

namespace {

constexpr int kIncludeNameSize = 64;  // 63 characters and the terminator

// An include statement's name, gathered token by token. A passed-through
// include ('...') that outgrows the buffer is written as it comes, so that
// no statement is held in memory whatever its length.
struct IncludeName {
  char text[kIncludeNameSize] = {};
  int length = 0;
  bool too_long = false;   // more than 63 characters were gathered
  bool streaming = false;  // a long passed-through include being written

  bool passed_through() const { return length >= 2 && text[1] == '\''; }

  void add(IncludeLines& lines, const char* token) {
    for (; *token; ++token) {
      if (streaming) {
        lines.add_to_include_line(*token);
      } else if (length < kIncludeNameSize - 1) {
        text[length++] = *token;
      } else if (passed_through()) {
        streaming = true;
        start_line(lines);
        lines.add_to_include_line(*token);
      } else {
        too_long = true;
      }
    }
  }

  void start_line(IncludeLines& lines) {
    text[length] = 0;
    lines.begin_include_line(text);
  }
};

// The token of the end of the main source.
int end_of_input(char* buf) {
  buf[0] = static_cast<char>(END_OF_FILE);
  buf[1] = 0;
  return END_OF_FILE;
}

// Removes the innermost name from the name stack.
void pop_name(IncludeState& inc) {
  if (inc.file_names_length == 0) return;
  --inc.file_names_length;
  while (inc.file_names_length > 0 && inc.file_names[inc.file_names_length - 1] != 0)
    --inc.file_names_length;
}

// `dir` and `name` joined into one path.
std::string join_path(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + '/' + name;
}

// Why an include file did not open, over the places it was looked for: the
// first reason that is not a missing file, else that it is missing.
struct OpenFailure {
  std::string reason;
  bool missing = true;  // every place looked at lacked the file

  void note(const std::string& why, bool is_missing) {
    if (reason.empty() || (missing && !is_missing)) {
      reason = why;
      missing = is_missing;
    }
  }
};

// open_include_file for one place; a failure is noted in `failure`.
std::unique_ptr<InputStream> try_include(Reading& cx, const std::string& path, OpenFailure& failure) {
  std::string why;
  std::unique_ptr<InputStream> stream = open_include_file(cx, path, &why);
  if (!stream) failure.note(why, why == std::strerror(ENOENT));
  return stream;
}

// Opens the include file `name`: as written, then, unless it begins with
// '/', beside the file that includes it, then in each include directory in
// the order given. Leaves the path that opened in `path`.
std::unique_ptr<InputStream> find_include(Reading& cx, const std::string& name, std::string& path,
                                          OpenFailure& failure) {
  path = name;
  std::unique_ptr<InputStream> stream = try_include(cx, path, failure);
  if (stream || name.empty() || name[0] == '/') return stream;
  const std::string& including = cx.include.current_path(cx.settings.source_name);
  const std::size_t slash = including.rfind('/');
  if (slash != std::string::npos) {
    path = including.substr(0, slash + 1) + name;
    if ((stream = try_include(cx, path, failure))) return stream;
  }
  for (const std::string& dir : cx.settings.include_dirs) {
    path = join_path(dir, name);
    if ((stream = try_include(cx, path, failure))) return stream;
  }
  return nullptr;
}

// Opens the named include file at the next level; false when it cannot, with
// the name and the reason in `detail`.
bool open_include(Reading& cx, const IncludeName& name, std::string& detail) {
  IncludeState& inc = cx.include;
  // Blanks at either end belong to the statement, not to the file's name.
  const char* first = name.text;
  const char* last = name.text + name.length;
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  const std::string file(first, last);
  if (file.empty()) {
    detail = "no file named";
    return false;
  }
  std::string path;
  OpenFailure failure;
  std::unique_ptr<InputStream> stream = find_include(cx, file, path, failure);
  if (!stream) {
    detail = file + ": " + failure.reason;
    return false;
  }
  stream->end_with_line_end();
  int level = ++inc.include_level;
  inc.owned[level] = std::move(stream);
  inc.input_file[level] = inc.owned[level].get();
  inc.line_number[level] = 1;
  inc.uncounted_lines[level] = 0;
  inc.opened_path[level] = path;
  inc.opened_includes.push_back(path);
  inc.opened_number[level] = inc.opened_includes.size();
  inc.name_recorded[level] = name.length + inc.file_names_length <= IncludeState::kNamesSize - 2;
  if (inc.name_recorded[level]) {
    copy_string_at(name.text, 0, inc.file_names, inc.file_names_length);
    inc.file_names_length += name.length + 1;
  }
  cx.chars.switch_stream(inc.input_file[level]);
  return true;
}

// Acts on an include statement whose word include has just been read; returns
// the kind of the token that ended the statement, read again, in `buf`.
int read_include(Reading& cx, char* buf, int n) {
  IncludeState& inc = cx.include;
  IncludeName name;
  char token[kIncludeNameSize];
  int kind;
  // A passed-through include comes from its own line; the statement being
  // translated around it keeps its origin.
  if (cx.origins.markers) take_include_origin(cx);
  for (;;) {
    kind = expand_token(cx, token, kIncludeNameSize);
    if (kind == NEWLINE || kind == ';' || kind == END_OF_FILE) break;
    name.add(*cx.include_lines, token);
  }
  name.text[name.length] = 0;
  int level = inc.include_level;
  bool ended_by_line_end = kind == NEWLINE;
  if (kind != END_OF_FILE) cx.chars.push_back_string(token);
  // Reports of the statement name its own line; its line end is read again
  // below and counted then, in this file.
  if (ended_by_line_end) --inc.line_number[level];

  bool opened = false;
  if (name.streaming) {
    cx.include_lines->end_include_line();
  } else if (name.passed_through()) {
    name.start_line(*cx.include_lines);
    cx.include_lines->end_include_line();
  } else if (inc.include_level >= IncludeState::kMaxLevel) {
    cx.reporter->syntax_error("includes nested too deeply.");
  } else if (name.too_long) {
    const char* first = name.text;
    while (*first == ' ') ++first;
    cx.reporter->syntax_error("can't open include.", std::string(first) + "...: the name is longer than " +
                                                         std::to_string(kIncludeNameSize - 1) + " characters");
  } else if (std::string detail; !open_include(cx, name, detail)) {
    cx.reporter->syntax_error("can't open include.", detail);
  } else {
    opened = true;
    // The statement's line end, read again next, counts in this file.
    if (cx.origins.markers) carry_pushed_lines(cx, level + 1, ended_by_line_end ? 1 : 0);
  }
  if (cx.origins.markers) restore_statement_origin(cx);

  kind = expand_token(cx, buf, n);
  if (ended_by_line_end && opened) {
    --inc.line_number[level + 1];
    ++inc.line_number[level];
  }
  return kind;
}

// Closes the include file that has ended and goes back to the one before.
void end_of_file(Reading& cx) {
  IncludeState& inc = cx.include;
  int level = inc.include_level;
  if (level > 0) {
    cx.chars.switch_stream(inc.input_file[level - 1]);
    inc.owned[level].reset();
    inc.input_file[level] = nullptr;
    if (inc.name_recorded[level]) pop_name(inc);
  }
  inc.include_level = level - 1;
}

}  // namespace

std::unique_ptr<InputStream> open_include_file(Reading& cx, const std::string& path, std::string* why) {
  std::unique_ptr<InputStream> stream = InputStream::open(path.c_str());
  if (!stream) {
    if (why) *why = std::strerror(errno);
    return nullptr;
  }
  // Reading the output back would translate the run's own Fortran, without end.
  if (cx.files && !cx.files->admit(stream->file())) {
    if (why) *why = "it is the output";
    return nullptr;
  }
  return stream;
}

int read_token(Reading& cx, char* buf, int n) {
  if (cx.include.include_level < 0) return end_of_input(buf);
  return read_token_after(cx, buf, n, expand_token(cx, buf, n));
}

int read_token_after(Reading& cx, char* buf, int n, int kind) {
  IncludeState& inc = cx.include;
  for (;;) {
    for (;;) {
      if (kind == END_OF_FILE) break;
      if (kind != WORD || !lexicon::may_be_acted_on(buf[0])) return kind;
      if (strings_equal(buf, lexicon::kFunction)) {
        cx.chars.skip_blanks();
        // The name is read again next; the report comes first, so that it
        // names the line a line end read in its place has begun.
        // A blank here begins a replacement text, define(NM, g) for one.
        int name_kind;
        do {
          name_kind = expand_token(cx, inc.function_name, kNameSize);
        } while (name_kind == BLANK);
        if (name_kind != WORD) cx.reporter->syntax_error("missing function name.");
        push_back_token(cx, name_kind, inc.function_name);
        cx.chars.push_back_char(' ');
        return kind;
      }
      if (!strings_equal(buf, lexicon::kInclude)) return kind;
      kind = read_include(cx, buf, n);
    }
    end_of_file(cx);
    if (inc.include_level < 0) return end_of_input(buf);
    kind = expand_token(cx, buf, n);
  }
}

void push_back_token(Reading& cx, int kind, const char* text) {
  if (kind == NEWLINE && cx.include.include_level >= 0) --cx.include.line_number[cx.include.include_level];
  cx.chars.push_back_string(text);
}

int read_nonblank_token(Reading& cx, char* buf, int n) {
  if (cx.include.include_level < 0) return read_token(cx, buf, n);
  cx.chars.skip_blanks();
  int kind;
  do {
    kind = read_token(cx, buf, n);
  } while (kind == BLANK);
  return kind;
}

// The fast half: statement starts and words taken straight from the input
// buffer.


namespace {

inline bool is_upper(unsigned char c) { return static_cast<unsigned char>(c - 'A') < 26; }

constexpr bool is_letter(unsigned char c) { return static_cast<unsigned char>((c | 32) - 'a') < 26; }
static_assert([] {
  for (int c = 0; c < 256; ++c) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (is_letter(b) != (lexicon::class_of(b) == lexicon::Class::kLetter)) return false;
  }
  return true;
}(), "is_letter is the lexicon's letters");

// Where the rest of `text`, the replacement of a defined name ended by the
// byte at q, begins after the word it begins with (after blanks, which a
// statement's start reads past), when that word reads as it stands (a name
// that is not defined itself, nor function or include): its text, in lower
// case, goes to `buf`. Null for any other text, and for a text that goes on
// after the word with a line end in it (line markers keep account of the
// line ends of texts pushed back).
const char* word_of_text(Reading& cx, const DefinitionEntry& def, const unsigned char* q, char* buf) {
  if (*q == '\r' || *q == kCtrlZ || *q == kEndByte) return nullptr;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(def.text);
  while (kBlankChars.table[*t]) ++t;
  if (!is_letter(t[0])) return nullptr;
  std::size_t n = 1;
  while (kWordChars.table[t[n]]) ++n;
  if ((t[n] != 0 && def.text_has_line_end) || n > static_cast<std::size_t>(kTokenSize - 3)) return nullptr;
  const char* read = word_as_read(cx.defs, t, static_cast<int>(n), false, buf);
  if (!read) return nullptr;
  if (read != buf) std::memcpy(buf, read, n);
  buf[n] = 0;
  return reinterpret_cast<const char*>(t + n);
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
  if (acted_on(text, length)) return nullptr;
  return text;
}

namespace {

// read_statement_name past the lookup: the name of `def` at p, ending at q.
int start_with_entry(Reading& cx, char* buf, const DefinitionEntry& def, const unsigned char* p,
                     const unsigned char* q) {
  const char* rest = word_of_text(cx, def, q, buf);
  if (!rest) {
    cx.chars.stream->skip_to(p);
    return 0;
  }
  // As the chain leaves it: the byte that ended the name pushed back, and
  // over it what follows the word in the text.
  cx.chars.push_back_taken(q);
  count_expansion_taken(cx);
  if (*rest) cx.chars.push_back_string(rest);
  return WORD;
}

// read_statement_start's end for a word of `length` bytes at p, folded into
// `buf`, whose first byte and length a defined name may have: kept out of
// line, so that the statement start calls nothing on its common paths.
[[gnu::noinline]] int start_with_name(Reading& cx, char* buf, const unsigned char* p, int length,
                                      const DefinitionEntry** defined) {
  InputStream& in = *cx.chars.stream;
  const unsigned char* q = p + length;
  if (const DefinitionEntry* def = cx.defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length))) {
    if (def->text[0] == DEFINE_MARK) {
      // A define statement, read here when it reads as it stands; the
      // reading chain reads on after it, as after one it has read itself.
      in.skip_to(q);
      if (!enter_define_straight(cx, kTokenSize)) {
        in.skip_to(p);
        return 0;
      }
      // Blanks and a line end after it read as the chain would read them,
      // as its next token, a line end, after which a statement begins.
      const unsigned char* r = in.pos();
      const unsigned char* const e = in.limit();
      while (r < e && (*r == ' ' || *r == '\t')) ++r;
      if (r >= e || *r != '\n') return 0;
      ++cx.include.line_number[cx.include.include_level];
      in.skip_to(r + 1);
      return kDefineRead;
    }
    in.skip_to(p);
    if (defined) {
      *defined = def;
      return kDefinedAhead;
    }
    return start_with_entry(cx, buf, *def, p, q);
  }
  if (acted_on(buf, length)) {
    in.skip_to(p);
    return 0;
  }
  buf[length] = 0;
  in.skip_to(q);
  return WORD;
}

// The bytes of a word of 0-6 bytes, as a mask on eight bytes read from it.
constexpr uint64_t kWordBytes[7] = {0, 0xff, 0xffff, 0xffffff, 0xffffffff, 0xffffffffff, 0xffffffffffff};

// The bytes of a word by how setting their 0x20 bit folds them: 1 for the
// letters, whose lower case it gives, and for digits, dollar and period,
// which have it set; 2 for those it would change (underscore, and the
// control bytes 1 and 2); 0 for bytes that end a word.
struct ShortWordBytes {
  unsigned char table[256] = {};
  constexpr ShortWordBytes() {
    for (int c = 0; c < 256; ++c)
      if (kWordChars.table[c]) table[c] = (c | 0x20) == c || (c >= 'A' && c <= 'Z') ? 1 : 2;
  }
};
constexpr ShortWordBytes kShortWordBytes;

// The length of the word whose first byte, a letter, is at p, when it has
// fewer than seven bytes and all of them fold by their 0x20 bit; 0 for any
// other. Seven bytes after p are read.
inline int short_word_length(const unsigned char* p) {
  const unsigned char* t = kShortWordBytes.table;
  for (int i = 1; i < 7; ++i)
    if (const unsigned char k = t[p[i]]; k != 1) return k ? 0 : i;
  return 0;
}

// The `length` bytes at p, 1-6 bytes of a word that short_word_length has
// measured, in lower case in one little-endian 64-bit word whose bytes
// after them are 0.
inline uint64_t short_word_value(const unsigned char* p, int length) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return (v | 0x2020202020202020u) & kWordBytes[length];
}

}  // namespace

[[gnu::noinline]] const unsigned char* comment_line_end(const unsigned char* p, const unsigned char* e) {
#if RATFOR_SSE2
  using fast::NativeBytes;
  for (; e - p >= NativeBytes::kBytes; p += NativeBytes::kBytes) {
    const NativeBytes v = NativeBytes::load(p);
    const uint32_t stops = ((v == NativeBytes::splat('\n')) | (v == NativeBytes::splat('\r')) |
                            (v == NativeBytes::splat(static_cast<char>(kCtrlZ))) |
                            (v == NativeBytes::splat(static_cast<char>(kEndByte))))
                               .bits();
    if (stops) {
      const unsigned char* q = p + std::countr_zero(stops);
      return *q == '\n' ? q : nullptr;
    }
  }
#endif
  for (; p < e; ++p)
    if (kCommentStopChars.table[*p]) return *p == '\n' ? p : nullptr;
  return nullptr;
}

int read_statement_word(Reading& cx, char* buf, const DefinitionEntry** defined) {
  InputStream& in = *cx.chars.stream;
  const unsigned char* const p = in.pos();
  const unsigned char* const e = in.limit();
  // Scanned and folded into `buf` in one pass.
  constexpr int kWordMax = kTokenSize - 2;
  const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
  const int length = fold_word(p, max, buf, kLower.table, kWordFold.table);
  if (!length) return 0;
  // A defined name, or function or include, is looked at out of line.
  if (cx.defs.may_be_entered(*p, static_cast<std::size_t>(length)) || length >= 7)
    return start_with_name(cx, buf, p, length, defined);
  // Not defined as it stands; its lower-case form is read once only.
  // fold_word has ended it with its 0.
  in.skip_to(p + length);
  return WORD;
}

int read_statement_name(Reading& cx, char* buf, const DefinitionEntry& def) {
  const unsigned char* const p = cx.chars.stream->pos();
  return start_with_entry(cx, buf, def, p, p + def.name_length);
}

bool skip_statement_comment(Reading& cx) {
  InputStream& in = *cx.chars.stream;
  int64_t& line_number = cx.include.line_number[cx.include.include_level];
  const unsigned char* const e = in.limit();
  const unsigned char* p = in.pos();
  bool taken = false;
  for (;;) {
    const unsigned char* const end = comment_line_end(p + 1, e);
    // Bytes that text mode changes end or alter the comment: the chain reads those.
    if (!end) break;
    p = end + 1;
    ++line_number;
    taken = true;
    // The blanks and line ends after it, as read_statement_start takes them;
    // a comment after them is taken too.
    for (;;) {
      p = skip_blank_blocks(p, e);
      while (p < e && (*p == ' ' || *p == '\t')) ++p;
      if (p >= e || *p != '\n') break;
      ++line_number;
      ++p;
    }
    if (p >= e || *p != lexicon::kCommentByte) break;
  }
  in.skip_to(p);
  return taken;
}

int read_statement_start(Reading& cx, char* buf, uint64_t& word) {
  InputStream* const stream = straight_stream(cx);
  if (!stream) return 0;
  InputStream& in = *stream;
  int64_t& line_number = cx.include.line_number[cx.include.include_level];
  const unsigned char* p = in.pos();
  const unsigned char* const e = in.limit();
  for (;;) {
    if (p >= e) break;
    unsigned char c = *p;
    if (c == '\n') {  // where the statement before has ended, mostly
      ++line_number;
      ++p;
      continue;
    }
    if (c == ' ' || c == '\t') {  // the indentation
      p = skip_blank_blocks(p, e);
      if (p >= e) break;
      c = *p;
      if (c == ' ' || c == '\t') {  // a tab, or the last bytes of the buffer
        while (p < e && (*p == ' ' || *p == '\t')) ++p;
        if (p >= e) break;
        c = *p;
      }
    }
    // The tests in the order of how often their bytes begin a statement.
    if (is_letter(c)) {
      if constexpr (std::endian::native == std::endian::little) {
        // A word of up to six bytes, with eight bytes read from it, folded
        // as one 64-bit word: 0 and the bytes after it in `buf` as well.
        if (e - p >= 8) {
          const int length = short_word_length(p);
          if (length && !cx.defs.may_be_entered(c, static_cast<std::size_t>(length))) {
            word = short_word_value(p, length);
            std::memcpy(buf, &word, 8);
            in.skip_to(p + length);
            return WORD;
          }
        }
      }
      in.skip_to(p);
      return kWordAhead;
    }
    if (c == '}' || c == '{' || c == ';') {
      buf[0] = static_cast<char>(c);
      buf[1] = 0;
      in.skip_to(p + 1);
      return c;
    }
    if (c == '\n') {  // after blanks
      ++line_number;
      ++p;
      continue;
    }
    if (c == lexicon::kCommentByte) {  // a comment: skip_statement_comment takes it
      in.skip_to(p);
      return kCommentAhead;
    }
    if (static_cast<unsigned char>(c - '0') < 10) {
      // A statement label: its digits as they stand, when a blank ends them
      // (no radix, nothing that text mode changes) within a short run.
      constexpr int kLabelMax = 20;
      const unsigned char* q = p + 1;
      while (q < e && q - p <= kLabelMax && static_cast<unsigned char>(*q - '0') < 10) ++q;
      if (q >= e || q - p > kLabelMax || (*q != ' ' && *q != '\t')) break;
      const std::size_t n = static_cast<std::size_t>(q - p);
      std::memcpy(buf, p, n);
      buf[n] = 0;
      in.skip_to(q);
      return DIGIT;
    }
    break;
  }
  in.skip_to(p);
  return 0;
}

}  // namespace ratfor
