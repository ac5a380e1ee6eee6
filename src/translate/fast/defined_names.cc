// Defined names met by the fast path: a text read in place from a scratch
// copy (copy_text), and the renderings kept of texts read whole
// (keep_rendering), with what must hold for a kept one to be copied again.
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
// or a '.' or '$' in it, or of a radix number (watch_after_radix).
void watch_words(Renderings& renderings, const char* text, std::size_t n, const DefinitionEntry& user) {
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

}  // namespace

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
  // Enough of the buffer for the tokens that run on from a text into the
  // source mostly; one that runs further is handed over.
  constexpr std::size_t kTail = 32;
  CharSource& src = cx.chars;
  src.push_back_taken(q);  // the word and the byte that ended it are read, and that byte is pushed back
  count_expansion(cx);
  read->expansions = 1;
  read->lines_written = cx.out.lines_written();
  std::size_t text_length = def.text_length;
  // The text part stays within what the push-back stack holds over the byte
  // that ended the word; the bytes of the buffer follow it.
  unsigned char scratch[CharSource::kPushbackSize + kTail];
  std::memcpy(scratch, def.text, text_length);
  std::size_t tail = kTail;
  if (static_cast<std::size_t>(e - q) >= kTail) {
    std::memcpy(scratch + text_length, q, kTail);
  } else {
    tail = static_cast<std::size_t>(e - q);
    std::memcpy(scratch + text_length, q, tail);
  }
  std::size_t length = text_length + tail;
  const unsigned char* sp = scratch;
  PlainStop stop;
  for (;;) {
    NestedWord nested;
    stop = copy_run_in<true>(cx, &sp, scratch + length, depth, condition, scratch + text_length, &nested);
    if (!nested.entry) break;
    // The chain would push the word's text back over the rest of this one.
    const unsigned char* rest = sp;  // the byte that ended the word, and on
    std::size_t rest_length = static_cast<std::size_t>(scratch + text_length - rest);
    std::size_t inner = nested.entry->text_length;
    // A token read twice may be pushed back with bytes of the source.
    std::size_t room = nested.read_twice ? kTokenSize : 0;
    if (1 + rest_length + inner + room > static_cast<std::size_t>(CharSource::kPushbackSize)) {
      sp = nested.start;  // the stack would overflow: the chain reads the word and says so
      stop = PlainStop::kHandOver;
      break;
    }
    count_expansion(cx);
    if (read->expansions <= TextRead::kMaxNested) read->nested[read->expansions - 1] = nested.entry;
    ++read->expansions;
    std::size_t kept = static_cast<std::size_t>(scratch + length - rest);
    std::memmove(scratch + inner, rest, kept);
    std::memcpy(scratch, nested.entry->text, inner);
    text_length = inner + rest_length;
    length = inner + kept;
    sp = scratch;
  }
  std::size_t used = static_cast<std::size_t>(sp - scratch);
  read->last = text_length ? scratch[text_length - 1] : 0;
  if (used >= text_length) {
    src.stream->skip_to(q);  // the byte that ended the word, pushed back, is read from the buffer
    *at = q + (used - text_length);
    *pushed = false;
  } else {
    char left[CharSource::kPushbackSize];
    std::size_t n = text_length - used;
    std::memcpy(left, sp, n);
    left[n] = 0;
    src.push_back_string(left);
    *at = q + 1;
    *pushed = true;
  }
  return stop;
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
  watch_words(renderings, def.text, def.text_length, def);
  for (int k = 0; k + 1 < read.expansions; ++k) {
    watch_words(renderings, read.nested[k]->text, read.nested[k]->text_length, def);
    renderings.depends(*read.nested[k], def);
  }
  std::memcpy(kept.bytes, bytes, static_cast<std::size_t>(n));
  kept.length = static_cast<uint8_t>(n);
  kept.follows = follows;
  kept.depth = static_cast<int8_t>(depth);
  kept.lowest = static_cast<int8_t>(lowest);
  kept.expansions = static_cast<uint8_t>(read.expansions);
  kept.in_statement = !condition;
  kept.rereads = first_token_reads_again(defs, def);
  renderings.made(kept);
}

}  // namespace ratfor::fast
