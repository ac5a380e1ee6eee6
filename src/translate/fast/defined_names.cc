// Defined names met by the fast path: a text read in place from a scratch
// copy (copy_text), what is pushed back read in place the same way
// (copy_pushed_back), and the renderings kept of texts read whole
// (keep_rendering), with what must hold for a kept one to be copied again,
// in a statement, a condition or at a statement's start.
#include "translate/fast/defined_names.h"

#include <cstring>

#include "context.h"
#include "input/chars.h"
#include "input/macros.h"
#include "input/token_reader.h"
#include "translate/fast/tables.h"
#include "translate/fast/token_copy.h"
#include "translate/fast/token_ends.h"

namespace ratfor::fast {

namespace {

// watch_words for a run of word bytes right after a '%' (from i to j), into
// which the digits of a radix number may run: a word may begin at any of its
// letters, the first that is no digit of the radix, and each is watched.
void watch_after_radix(Renderings& renderings, const char* text, std::size_t i, std::size_t j,
                       const DefinitionEntry& user) {
  for (std::size_t k = i; k < j; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (char_class(c) != LETTER || c < 'A') continue;
    renderings.watch(text + k, j - k, user);
    bool upper = false;
    char folded[kDefinitionSize];
    for (std::size_t m = k; m < j; ++m) {
      upper |= text[m] >= 'A' && text[m] <= 'Z';
      folded[m - k] = static_cast<char>(kLower.table[static_cast<unsigned char>(text[m])]);
    }
    if (upper) renderings.watch(folded, j - k, user);
  }
}

// Watches each word of `text` as the copy reads it for the rendering of
// `user`, and its lower-case form, which a word read twice is looked up in
// too: a word begins a run of word bytes, or follows the digits of a number
// or a '.' or '$' in it, or of a radix number (watch_after_radix). A word
// that is a name already is not watched: no name leaves the table, so it is
// never entered again, and while it is a name its lower-case form is not
// looked up.
void watch_words(Renderings& renderings, const DefinitionTable& defs, const char* text, std::size_t n,
                 const DefinitionEntry& user) {
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (char_class(c) != LETTER || c < 'A') {
      if (c == '%') {
        std::size_t j = i + 1;
        while (j < n && kWordChars.table[static_cast<unsigned char>(text[j])]) ++j;
        watch_after_radix(renderings, text, i + 1, j, user);
        i = j;
        continue;
      }
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool upper = c <= 'Z';
    while (j < n && kWordChars.table[static_cast<unsigned char>(text[j])]) {
      upper |= text[j] >= 'A' && text[j] <= 'Z';
      ++j;
    }
    if (defs.find_entry(text + i, j - i)) {
      i = j;
      continue;
    }
    renderings.watch(text + i, j - i, user);
    if (upper) {
      char folded[kDefinitionSize];
      for (std::size_t k = i; k < j; ++k) folded[k - i] = static_cast<char>(kLower.table[static_cast<unsigned char>(text[k])]);
      renderings.watch(folded, j - i, user);
    }
    i = j;
  }
}

// Whether the first token that the text of `def` reads as, the texts of
// the names it begins with put in front of the rest, reads again alike
// when it is given back, as reads_again_alike says, where the byte after
// the text ends it as a right parenthesis would (which a kept rendering's
// `follows` sees to).
bool first_token_reads_again(const DefinitionTable& defs, const DefinitionEntry& def) {
  unsigned char text[2 * kDefinitionSize + 1];
  std::size_t n = def.text_length;
  std::memcpy(text, def.text, n);
  for (int round = 0;; ++round) {
    if (n == 0 || round > TextRead::kMaxNested) return false;
    if (kFirst[text[0]] != First::kLetter) break;
    std::size_t w = 1;
    while (w < n && kWordChars.table[text[w]]) ++w;
    const DefinitionEntry* inner = defs.find_entry(reinterpret_cast<const char*>(text), w);
    if (!inner) break;
    if (inner->text[0] == DEFINE_MARK || inner->text_length + (n - w) + 1 > sizeof text) return false;
    std::memmove(text + inner->text_length, text + w, n - w);
    std::memcpy(text, inner->text, inner->text_length);
    n = inner->text_length + (n - w);
  }
  text[n] = ')';
  return reads_again_alike(defs, text, text + n + 1);
}

// Whether each token of `text` that comes after a token that continues a
// statement reads again alike there, as a statement reads it twice: the
// tokens after every byte that may continue one are asked, a name as
// text_reads_again_alike says (its own text put in front of the rest), and
// one that would come from past the text is taken to read otherwise.
bool reads_alike_after_continuations(const DefinitionTable& defs, const char* chars, std::size_t n) {
  const unsigned char* const text = reinterpret_cast<const unsigned char*>(chars);
  const unsigned char* const end = text + n;
  for (const unsigned char* p = text; p < end; ++p) {
    if (!kCopy.continues[*p]) continue;
    const unsigned char* next = p + 1;
    if (next >= end) return false;
    if (kFirst[*next] == First::kLetter) {
      const unsigned char* w = next + 1;
      while (w < end && kWordChars.table[*w]) ++w;
      if (const DefinitionEntry* inner = defs.find_entry(reinterpret_cast<const char*>(next), static_cast<std::size_t>(w - next))) {
        if (inner->text[0] == DEFINE_MARK || !text_reads_again_alike(defs, *inner, w, end)) return false;
        continue;
      }
    }
    if (!reads_again_alike(defs, next, end)) return false;
  }
  return true;
}

// Whether a rendering made in a condition from the texts read (`def`'s and
// those of `read`) serves in a statement too: they hold no underscore, every
// token after a token that continues a statement reads again alike, and
// the push-back stack has room for a token read twice over all of them.
bool serves_statements(const DefinitionTable& defs, const DefinitionEntry& def, const TextRead& read) {
  std::size_t total = def.text_length;
  if (std::memchr(def.text, '_', def.text_length) || !reads_alike_after_continuations(defs, def.text, def.text_length))
    return false;
  for (int k = 0; k + 1 < read.expansions; ++k) {
    const DefinitionEntry& e = *read.nested[k];
    total += e.text_length;
    if (std::memchr(e.text, '_', e.text_length) || !reads_alike_after_continuations(defs, e.text, e.text_length))
      return false;
  }
  return 1 + total + kTokenSize <= static_cast<std::size_t>(CharSource::kPushbackSize);
}

}  // namespace

// reads_again_alike for the first token of the replacement text of `def`}  // namespace

// reads_again_alike for the first token of the replacement text of `def`
// put in front of the bytes from q on.
bool text_reads_again_alike(const DefinitionTable& defs, const DefinitionEntry& def, const unsigned char* q,
                                   const unsigned char* e) {
  const unsigned char* text = reinterpret_cast<const unsigned char*>(def.text);
  std::size_t n = def.text_length;
  // Mostly the token ends inside the text, and the bytes after it do not matter.
  if (reads_again_alike(defs, text, text + n)) return true;
  // A token that runs on into the source beyond the bytes joined here is
  // taken to read differently.
  constexpr std::size_t kTail = 16;
  unsigned char joined[kDefinitionSize + kTail];
  std::size_t tail = static_cast<std::size_t>(e - q) < kTail ? static_cast<std::size_t>(e - q) : kTail;
  std::memcpy(joined, text, n);
  std::memcpy(joined + n, q, tail);
  return reads_again_alike(defs, joined, joined + n + tail);
}


namespace {

// Enough of the buffer after a text for the tokens that run on from it into
// the source mostly; one that runs further is handed over.
constexpr std::size_t kTail = 32;

// A text to read in place: the text part, `text_length` bytes, followed by
// up to kTail bytes of the buffer, `length` in all.
struct Scratch {
  unsigned char bytes[CharSource::kPushbackSize + kTail];
  std::size_t text_length = 0;
  std::size_t length = 0;
  /// Puts the buffer's bytes from q on after the text part.
  void join(const unsigned char* q, const unsigned char* e) {
    if (static_cast<std::size_t>(e - q) >= kTail) {
      std::memcpy(bytes + text_length, q, kTail);
      length = text_length + kTail;
    } else {
      std::memcpy(bytes + text_length, q, static_cast<std::size_t>(e - q));
      length = text_length + static_cast<std::size_t>(e - q);
    }
  }
};

// Copies the tokens of the scratch copy `s` from its start, replacing each
// defined word of the text part by its text put in front of the rest, as
// the chain pushes it back over the rest. `beneath` bytes (0 or 1) lie on
// the push-back stack under the text part, to be read after it and pushed
// back as they are: a word that the chain would end with a byte read from
// the file, which counts as read, hands over, and so does one whose text
// would overflow the stack. Returns where the copy stopped in *used, the
// texts read in *read.
[[gnu::noinline]] PlainStop read_scratch(Context& cx, Scratch& s, std::size_t beneath, int* depth, bool condition, TextRead* read,
                       std::size_t* used) {
  unsigned char* const scratch = s.bytes;
  const unsigned char* sp = scratch;
  PlainStop stop;
  for (;;) {
    NestedWord nested;
    stop = copy_run_in<true>(cx, &sp, scratch + s.length, depth, condition, scratch + s.text_length, &nested);
    if (!nested.entry) break;
    // The chain would push the word's text back over the rest of this one.
    const unsigned char* rest = sp;  // the byte that ended the word, and on
    const std::ptrdiff_t rest_length = scratch + s.text_length - rest;
    std::size_t inner = nested.entry->text_length;
    // A token read twice may be pushed back with bytes of the source.
    std::size_t room = nested.read_twice ? kTokenSize : 0;
    if (rest_length + static_cast<std::ptrdiff_t>(beneath) < 1 ||
        beneath + static_cast<std::size_t>(rest_length) + inner + room > static_cast<std::size_t>(CharSource::kPushbackSize)) {
      sp = nested.start;  // the chain reads the word (and says so when the stack overflows)
      stop = PlainStop::kHandOver;
      break;
    }
    count_expansion(cx);
    if (read->expansions <= TextRead::kMaxNested) read->nested[read->expansions - 1] = nested.entry;
    ++read->expansions;
    std::size_t kept = static_cast<std::size_t>(scratch + s.length - rest);
    std::memmove(scratch + inner, rest, kept);
    std::memcpy(scratch, nested.entry->text, inner);
    s.text_length = inner + static_cast<std::size_t>(rest_length);
    s.length = inner + kept;
    sp = scratch;
  }
  *used = static_cast<std::size_t>(sp - scratch);
  return stop;
}

}  // namespace

// Asks once, while the kept rendering of the text of `def` holds, whether
// its first token reads again alike: what is asked of the table then is
// what it was when the rendering was kept, for a new text for any of the
// texts read, or a new name among the words of them that were no names,
// would have dropped the rendering.
bool rereads_alike(const DefinitionTable& defs, const DefinitionEntry& def, TextRendering& kept) {
  if (kept.rereads == TextRendering::kUnasked) kept.rereads = first_token_reads_again(defs, def) ? 1 : 0;
  return kept.rereads == 1;
}

// Reads the replacement text of a defined word that ends at q in place, as
// if it had been pushed back: its tokens are copied from a scratch copy of
// the text followed by the next bytes of the buffer, so that a token that
// begins in the text and ends in the source reads as one. A defined word of
// the text is replaced in the scratch copy in the same way, its text put in
// front of the rest. Whatever of the text is left when the copy stops is
// pushed back after all, on top of the byte that ended the word, as the
// reading chain leaves them (which decides when the push-back stack
// overflows). Moves *at to where reading goes on in the buffer; the copy
// goes on in the buffer when the result is kHandOver and nothing was pushed
// back. The byte at q is no CR, 26 or 255. What it read goes to *read.
PlainStop copy_text(Context& cx, const DefinitionEntry& def, const unsigned char* q, const unsigned char* e,
                    const unsigned char** at, int* depth, bool condition, bool* pushed, TextRead* read) {
  CharSource& src = cx.chars;
  src.push_back_taken(q);  // the word and the byte that ended it are read, and that byte is pushed back
  count_expansion_taken(cx);
  read->expansions = 1;
  read->lines_written = cx.out.lines_written();
  // The text part stays within what the push-back stack holds over the byte
  // that ended the word; the bytes of the buffer follow it.
  Scratch s;
  std::memcpy(s.bytes, def.text, def.text_length);
  s.text_length = def.text_length;
  s.join(q, e);
  std::size_t used;
  const PlainStop stop = read_scratch(cx, s, 1, depth, condition, read, &used);
  const std::size_t text_length = s.text_length;
  read->last = text_length ? s.bytes[text_length - 1] : 0;
  if (used >= text_length) {
    src.stream->skip_to(q);  // the byte that ended the word, pushed back, is read from the buffer
    *at = q + (used - text_length);
    *pushed = false;
  } else {
    char left[CharSource::kPushbackSize];
    std::size_t n = text_length - used;
    std::memcpy(left, s.bytes + used, n);
    left[n] = 0;
    src.push_back_string(left);
    *at = q + 1;
    *pushed = true;
  }
  return stop;
}

// Reads what is pushed back in place, as copy_text reads a text: the stack's
// bytes, first to be read first, followed by the next bytes of the buffer.
// What is left of them when the copy stops goes back on the stack as the
// chain would leave it; when none is left and the copy handed over, it goes
// on in the buffer.
bool copy_pushed_back(Context& cx, int* depth, bool condition, PlainStop* stop) {
  CharSource& src = cx.chars;
  *stop = PlainStop::kHandOver;
  // Line markers keep account of the stack's depth under pushed-back texts.
  if (!src.fast || cx.include.include_level < 0 || src.pushback_top < 0 || cx.out.line_markers) return false;
  // A token that continues the statement, last, would be taken back at
  // once, for the token after it in the buffer is read twice.
  if (kCopy.continues[static_cast<unsigned char>(src.pushback_buffer[0])]) return false;
  InputStream& in = *src.stream;
  Scratch s;
  s.text_length = static_cast<std::size_t>(src.pushback_top) + 1;
  for (std::size_t i = 0; i < s.text_length; ++i)
    s.bytes[i] = static_cast<unsigned char>(src.pushback_buffer[src.pushback_top - static_cast<int>(i)]);
  const unsigned char* const q = in.pos();
  s.join(q, in.limit());
  src.pushback_top = -1;  // read from the scratch copy; what is left goes back
  TextRead read;
  read.expansions = 1;
  std::size_t used;
  *stop = read_scratch(cx, s, 0, depth, condition, &read, &used);
  if (used < s.text_length) {
    const std::size_t n = s.text_length - used;
    for (std::size_t i = 0; i < n; ++i) src.pushback_buffer[n - 1 - i] = static_cast<char>(s.bytes[used + i]);
    src.pushback_top = static_cast<int>(n) - 1;
    return false;
  }
  in.skip_to(q + (used - s.text_length));
  return *stop == PlainStop::kHandOver;
}

namespace {

// The kept rendering of the text of `def`, whose name ends at q, when a
// statement whose first word is that name may begin with it as the parse
// loop begins such a statement: the text's first word (after its blanks)
// read as the statement's, and the rest of the text after it. It serves
// when it holds in a statement and before the byte at q, closes what it
// opens and begins with that word, which reads as it stands and is no
// keyword; *skip is then 1 when the text's blanks before the word render
// as the blank the rendering begins with. Null where it does not serve.
const TextRendering* kept_statement_start(Context& cx, const DefinitionEntry& def, const unsigned char* q, int* skip) {
  Renderings& renderings = cx.renderings;
  const TextRendering& kept = renderings.of(def);
  if (!renderings.holds(kept) || !kept.in_statement || kept.depth != 0 || kept.lowest != 0 ||
      !kept_holds_before(kept.follows, *q) || kRadixDigits.table[*q] == kChangesInText)
    return nullptr;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(def.text);
  while (kBlankChars.table[*t]) ++t;
  *skip = t != reinterpret_cast<const unsigned char*>(def.text) ? 1 : 0;  // the blanks render as one
  if (kFirst[*t] != First::kLetter) return nullptr;
  int n = 1;
  while (kWordChars.table[t[n]]) ++n;
  if (*skip + n > kept.length || (*skip && kept.bytes[0] != ' ')) return nullptr;
  // The keyword test reads eight bytes of the word's buffer.
  char folded[kTokenSize] = {};
  const char* word = word_as_read(cx.defs, t, n, false, folded);
  if (!word) return nullptr;
  if (word != folded) std::memcpy(folded, word, static_cast<std::size_t>(n));
  if (statement_keyword(folded, n) != STMT_OTHER || std::memcmp(kept.bytes + *skip, folded, static_cast<std::size_t>(n)))
    return nullptr;
  return &kept;
}

}  // namespace

// Begins a statement of a run with the kept rendering of the text of `def`,
// whose name ends at q, where kept_statement_start finds that it serves.
bool begin_with_kept_text(Context& cx, const DefinitionEntry& def, const unsigned char* q, int* column) {
  int skip = 0;
  const TextRendering* kept = kept_statement_start(cx, def, q, &skip);
  if (!kept) return false;
  // Past a statement's end a file character has been read since any text
  // was counted, so the count holds.
  cx.chars.push_back_taken(q);
  if (!count_expansions_taken(cx, kept->expansions)) count_expansion_taken(cx);
  const int length = kept->length - skip;
  std::memcpy(cx.out.output_line + Output::kTextColumn, kept->bytes + skip, static_cast<std::size_t>(length));  // the line has room
  cx.out.after_jump = 0;
  *column = Output::kTextColumn + length;
  return true;
}

bool start_with_kept_text(Context& cx, const DefinitionEntry& def, char* buf) {
  if (cx.out.line_markers) return false;
  const unsigned char* const q = cx.chars.stream->pos() + def.name_length;
  int skip = 0;
  const TextRendering* kept = kept_statement_start(cx, def, q, &skip);
  if (!kept) return false;
  cx.chars.push_back_taken(q);
  if (!count_expansions_taken(cx, kept->expansions)) count_expansion_taken(cx);
  const int length = kept->length - skip;
  static_assert(TextRendering::kSize < kTokenSize, "a rendering and its 0 fit in a token's buffer");
  std::memcpy(buf, kept->bytes + skip, static_cast<std::size_t>(length));
  buf[length] = 0;
  return true;
}

// Keeps the rendering of the text of `def` that copy_text has just copied
// whole onto the line from column `col0`, the copy going on in the buffer
// at the byte that ended the name: the characters written, when they hold
// no string and the line was not continued on the way (it may have been
// before), with what they do to the parenthesis count, the texts they took
// and what the text's last byte asks of the byte after the name. The words of the texts read are watched,
// so that a new name among them ends it, and it is noted with the entries
// whose texts it read inside its own, so that a new text for one ends it.
void keep_rendering(Context& cx, const DefinitionEntry& def, const TextRead& read, int col0, bool condition) {
  Output& out = cx.out;
  if (out.lines_written() != read.lines_written) return;  // not on one line
  const int n = out.output_column - col0;
  Renderings& renderings = cx.renderings;
  TextRendering& kept = renderings.of(def);
  if (n < 0 || n > TextRendering::kSize || read.expansions > TextRead::kMaxNested + 1) return;
  const unsigned char last = read.last;
  uint8_t follows;
  if (char_class(last) == LETTER && last >= 'A') {
    follows = kFollowsAny;  // a word, which ends at the byte that ended the name
  } else if (last == ')') {
    follows = kFollowsAny;
  } else if (last >= '0' && last <= '9') {
    follows = kFollowsNoPercent;
  } else if (last == ' ' || last == '\t') {
    follows = kFollowsEndsBlank;
  } else {
    return;
  }
  const char* bytes = out.output_line + col0;
  int depth = 0;
  int lowest = 0;
  for (int i = 0; i < n; ++i) {
    if (bytes[i] == '\'' || bytes[i] == '"') return;
    if (bytes[i] == '(') ++depth;
    if (bytes[i] == ')' && --depth < lowest) lowest = depth;
  }
  // A line end read in a condition is counted, which a rendering would not do.
  if (def.text_has_line_end) return;
  for (int k = 0; k + 1 < read.expansions; ++k)
    if (read.nested[k]->text_has_line_end) return;
  // An underscore writes nothing in a statement, but itself in an if's
  // condition, which a rendering made in a statement serves too.
  if (!condition) {
    if (std::memchr(def.text, '_', def.text_length)) return;
    for (int k = 0; k + 1 < read.expansions; ++k)
      if (std::memchr(read.nested[k]->text, '_', read.nested[k]->text_length)) return;
  }
  DefinitionTable& defs = cx.defs;
  watch_words(renderings, defs, def.text, def.text_length, def);
  for (int k = 0; k + 1 < read.expansions; ++k) {
    watch_words(renderings, defs, read.nested[k]->text, read.nested[k]->text_length, def);
    renderings.depends(*read.nested[k], def);
  }
  std::memcpy(kept.bytes, bytes, static_cast<std::size_t>(n));
  kept.length = static_cast<uint8_t>(n);
  kept.follows = follows;
  kept.depth = static_cast<int8_t>(depth);
  kept.lowest = static_cast<int8_t>(lowest);
  kept.expansions = static_cast<uint8_t>(read.expansions);
  // One made in a condition, where nothing is read twice, serves a
  // statement where the statement would read its texts alike.
  kept.in_statement = !condition || serves_statements(defs, def, read);
  kept.rereads = TextRendering::kUnasked;  // mostly never asked: see rereads_alike
  renderings.made(kept);
}

}  // namespace ratfor::fast
