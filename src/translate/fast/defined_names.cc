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
#include "translate/fast/line.h"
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

// A text begun within these columns of the line's end is read straight onto
// a line of its own (copy_text).
constexpr int kApartColumns = 32;

// Whether `c`, the last byte a text's tokens wrote, ends a token that
// continues no statement: a word in lower case, a number or a right
// parenthesis (an operator, a comma or a left parenthesis may continue one).
inline bool ends_no_continuation(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ')';
}

// Copies the text of `e` to `to`, which has room for 16 bytes more: a short
// one as sixteen bytes at once, which its block holds (the smallest
// block has sixteen), a longer one as it is.
inline void copy_text_bytes(unsigned char* to, const DefinitionEntry& e) {
  if (e.text_length <= 16 && DefinitionArena::block_size(e.text_block) >= 16)
    std::memcpy(to, e.text, 16);
  else
    std::memcpy(to, e.text, e.text_length);
}

// A text to read in place: the text part, `text_length` bytes, followed by
// up to kTail bytes of the buffer, `length` in all.
struct Scratch {
  unsigned char bytes[CharSource::kPushbackSize + kTail + 16];  // 16 more for copy_text_bytes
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

// Whether the first token of the text of `inner`, a defined word of a
// scratch copy read twice that ends at w, reads again alike, as the copy
// loop asks it of such a word (copy_loop.inc's defined_name_step): its kept
// rendering knows, or the text is asked with the bytes from w on.
bool nested_reads_again(Context& cx, const DefinitionEntry& inner, const unsigned char* w, const unsigned char* e) {
  TextRendering& kept = cx.renderings.of(inner);
  return (cx.renderings.holds(kept) && kept.rereads && kept_holds_before(kept.follows, *w) &&
          (kept.rereads == 1 || rereads_alike(cx.defs, inner, kept))) ||
         text_reads_again_alike(cx.defs, inner, w, e);
}

// Reads the text of `def`, whose name ends at q, straight onto the line
// from column `col`, with the parenthesis count *depth, when it is of the
// commonest kind: words of letters and digits that are no names and are
// not acted on, defined words of such texts, numbers, radix numbers,
// blanks, and the bytes and operators that read as themselves, the line
// not filled on the way, no token read twice that could read otherwise
// (nothing is read twice in a condition), nothing closed that ends the
// copy, and the text's last token ending at its end. It reads the scratch
// copy `s` as read_scratch does, token by token as the copy loop reads
// them and a defined word's text put in front of the rest, but in one
// pass that notes what a rendering kept of it needs: the words it looked
// up that are no names, the texts it read, what the parenthesis count did.
// Returns the column after it with that in *read, or 0 when read_scratch
// must read it; only the line's bytes from `col` on are written then, and
// `s`, when *spliced says so.
template <bool condition>
int read_straight(Context& cx, Scratch& s, char* line, int col, int* depth, TextRead* read, bool* spliced) {
  const int col0 = col;
  const CopyTables& tab = kCopy;
  const DefinitionTable& defs = cx.defs;
  unsigned char* const scratch = s.bytes;
  const unsigned char* p = scratch;
  const unsigned char* limit = scratch + s.text_length;  // tokens begin before it
  const unsigned char* e = scratch + s.length;
  const int d0 = *depth;
  int d = d0;
  int lowest = 0;
  bool again = false;  // the next token is read twice, in a statement
  int words = 0;
  std::size_t word_bytes = 0;
  int nested = 0;      // the texts noted in read->nested
  int expansions = 1;  // the texts read, those of kept renderings copied among them
  // In a condition, whether each token after a token that continues a
  // statement would read again alike there, as serves_statements asks of
  // each text read alone (`asked` false where it must ask itself): such a
  // token of these kinds does, but one that ends where its text ends, which
  // may run on past it there, and a defined word as text_reads_again_alike
  // says. So the scratch offsets where the texts being read end are kept,
  // the innermost last, and `text_end` is that of the text of the last
  // continuation token.
  bool continued = false;
  bool serves = true;
  bool asked = true;
  bool unknown = false;  // a kept rendering copied read texts not noted here
  std::ptrdiff_t ends[TextRead::kMaxNested + 1];
  int top = 0;
  ends[0] = limit - scratch;
  std::ptrdiff_t text_end = 0;
  // Whether a word with capitals or a radix number was read, which the
  // rendering's first byte does not tell from others.
  bool told_apart = true;
  uint8_t tail_bits = 0;  // a blank tail's TextRead::straight bits
  while (p < limit) {
    const unsigned char b = *p;
    if constexpr (condition)
      while (top > 0 && ends[top] <= p - scratch) --top;
    switch (tab.first[b]) {
      case First::kLetter: {
        char* const dst = line + col;
        const int n = fold_word(p, e - p > kWordMax ? kWordMax : e - p, dst, tab.lower, tab.word_fold);
        if (!n) return 0;
        const unsigned char* const w = p + n;
        if (const DefinitionEntry* inner = defs.find_entry(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n))) {
          // As read_scratch reads a defined word of a scratch copy.
          if (inner->text[0] == DEFINE_MARK || (cx.out.line_markers && inner->text_has_line_end) ||
              nested == TextRead::kMaxNested || (!condition && again && !nested_reads_again(cx, *inner, w, e)))
            return 0;
          if constexpr (condition)
            if (continued && !text_reads_again_alike(defs, *inner, w, scratch + text_end)) serves = false;
          const std::size_t rest_length = static_cast<std::size_t>(limit - w);
          const std::size_t inner_length = inner->text_length;
          const std::size_t room = !condition && again ? kTokenSize : 0;
          if (1 + rest_length + inner_length + room > static_cast<std::size_t>(CharSource::kPushbackSize)) return 0;
          read->nested[nested++] = inner;
          {
            // Its text's kept rendering, where it serves here as it would
            // in the buffer (defined_name_step), stands for reading the
            // text again; the one kept of this text then depends on it
            // (drop_dependents). In a condition, where it read texts inside
            // its own, those are not known here, and the one kept of this
            // text serves conditions alone (`unknown`); where it read its
            // own text alone, this one serves statements only where that
            // one does. Where it ends this text, what it asks of the byte
            // after it is what this text's rendering asks of the byte after
            // its name.
            const TextRendering& k = cx.renderings.of(*inner);
            if (cx.renderings.holds(k) && (condition || k.in_statement) && d + k.lowest >= (condition ? 1 : 0) &&
                kept_holds_before(k.follows, *w) &&
                expansions + k.expansions <= TextRead::kMaxNested + 1 && col + k.length <= Output::kLastColumn) {
              std::memcpy(line + col, k.bytes, sizeof k.bytes);  // the line has room past its last column
              col += k.length;
              if (d - d0 + k.lowest < lowest) lowest = d - d0 + k.lowest;
              d += k.depth;
              expansions += k.expansions;
              told_apart = false;  // its first byte tells nothing of its first token
              if (w == limit) tail_bits = static_cast<uint8_t>((k.follows + 1) << TextRead::kEndFollowsShift);
              p = w;
              again = false;
              if constexpr (condition) {
                if (k.expansions != 1) unknown = true;
                if (!k.in_statement) serves = false;
                continued = false;
              }
              continue;
            }
          }
          ++expansions;
          if (expansions > TextRead::kMaxNested + 1) return 0;
          *spliced = true;
          const std::size_t kept = static_cast<std::size_t>(e - w);
          if (kept <= 48 && inner_length <= 16 && w + 48 <= scratch + sizeof s.bytes) {
            // Mostly a short text over the tail: moved in fixed sizes.
            unsigned char rest[48];
            std::memcpy(rest, w, sizeof rest);
            copy_text_bytes(scratch, *inner);
            std::memcpy(scratch + inner_length, rest, sizeof rest);
          } else {
            std::memmove(scratch + inner_length, w, kept);
            std::memcpy(scratch, inner->text, inner_length);
          }
          if constexpr (condition) {
            const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(inner_length) - (w - scratch);
            for (int k = 0; k <= top; ++k) ends[k] += shift;
            ends[++top] = static_cast<std::ptrdiff_t>(inner_length);
            continued = false;
          }
          limit = scratch + inner_length + rest_length;
          e = scratch + inner_length + kept;
          p = scratch;
          again = false;
          continue;
        }
        bool upper = false;
        for (int i = 0; i < n; ++i) {  // letters and digits
          const unsigned char c = p[i];
          if (c >= 'A' && c <= 'Z') {
            upper = true;
          } else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return 0;
          }
        }
        if (word_acted_on(dst, n) || (!condition && again && upper && defs.is_defined(dst, static_cast<std::size_t>(n))) ||
            words == TextRead::kMaxWords || word_bytes + static_cast<std::size_t>(n) > TextRead::kWordBytes)
          return 0;
        std::memcpy(read->word_bytes + word_bytes, p, static_cast<std::size_t>(n));
        read->word_length[words] = static_cast<uint8_t>(n);
        read->word_upper[words] = upper;
        ++words;
        word_bytes += static_cast<std::size_t>(n);
        if (upper) {
          asked = false;  // its lower-case form is asked of too
          told_apart = false;
        }
        col += n;
        p = w;
        again = false;
        if constexpr (condition) {
          if (continued && p - scratch >= text_end) serves = false;
          continued = false;
        }
        break;
      }
      case First::kDigit: {
        // As the copy loop's number_step reads it.
        const std::ptrdiff_t max = e - p > kWordMax ? kWordMax : e - p;
        if (max < 2) return 0;
        std::ptrdiff_t i = 1;
        unsigned char c;
        do {
          c = p[i];
        } while (tab.digit[c] && ++i < max);
        if (i >= max || c == kDigitByte) return 0;
        const unsigned char* const r = p + i;
        if (*r != '%') {
          if (i <= 8)
            std::memcpy(line + col, p, 8);  // the line has room past its last column, the scratch past its end
          else
            std::memcpy(line + col, p, static_cast<std::size_t>(i));
          col += static_cast<int>(i);
          p = r;
          if constexpr (condition)
            if (continued && p - scratch >= text_end) serves = false;
        } else {
          told_apart = false;
          int16_t value;
          const unsigned char* const after = radix_number(p, r, e, &value);
          if (!after || (!condition && again && (value < 0 || char_class(*after) == DIGIT || *after == '%'))) return 0;
          col += int_to_text(value, line + col, 8) + 1;
          p = after;
          if constexpr (condition)
            if (continued && (p - scratch >= text_end || value < 0 || char_class(*after) == DIGIT || *after == '%'))
              serves = false;
        }
        again = false;
        if constexpr (condition) continued = false;
        break;
      }
      case First::kOpen:
      case First::kContinues:
        line[col++] = static_cast<char>(b);
        if (b == '(') ++d;
        ++p;
        if constexpr (condition) {
          // One that ends its text is followed there by nothing.
          continued = true;
          text_end = ends[top];
          if (p - scratch >= text_end) serves = false;
        } else {
          again = true;
        }
        break;
      case First::kClose:
        line[col++] = ')';
        --d;
        if (condition ? d == 0 : d < 0) return 0;
        if (d - d0 < lowest) lowest = d - d0;
        again = false;
        if constexpr (condition) continued = false;
        ++p;
        break;
      case First::kSingle:
        line[col++] = static_cast<char>(b);
        again = false;
        if constexpr (condition) continued = false;
        ++p;
        break;
      case First::kOperator: {
        int length;
        const OperatorText* op = operator_at(p, e, &length);
        if (!op || (!condition && again && op->width != 1)) return 0;  // only a lone = reads again as itself
        std::memcpy(line + col, op->text, sizeof op->text);
        col += op->width;
        again = !condition && tab.continues[b];
        asked = false;  // whether what follows reads again alike is left to serves_statements
        p += length;
        break;
      }
      case First::kBlank: {
        bool ends_line;
        const unsigned char* q = blank_token_end(p, e, tab.ends_blank, &ends_line);
        // The blanks that end the text, after a token that continues
        // nothing: a blank or a line end after them joins them, and they
        // are left to the copy to read with it from the buffer (a blank
        // tail, which the rendering kept of the text gets back).
        const bool tail = col > col0 && ends_no_continuation(line[col - 1]);
        if (!q || ends_line || q > limit) {
          const unsigned char* r = p;
          while (r < limit && kBlankChars.table[*r]) ++r;
          if (!tail || r != limit || limit >= e || !(kBlankChars.table[*limit] || *limit == '\n')) return 0;
          tail_bits = TextRead::kBlankTail | TextRead::kTailLeftOut;
          p = limit;
          again = false;
          if constexpr (condition) continued = false;
          break;
        }
        tail_bits = tail && q == limit ? TextRead::kBlankTail : 0;
        line[col++] = ' ';
        p = q;
        again = false;
        if constexpr (condition) {
          if (continued && p - scratch >= text_end) serves = false;
          continued = false;
        }
        break;
      }
      default:  // an underscore among them
        return 0;
    }
    if (col > Output::kLastColumn) return 0;  // the line would be continued
  }
  // Its next token would come from past the text, or its last ran on there.
  if (again || p != limit) return 0;
  *depth = d;
  read->straight = static_cast<uint8_t>(TextRead::kStraight | tail_bits);
  read->expansions = expansions;
  read->nested_count = static_cast<uint8_t>(nested);
  read->last = limit > scratch ? limit[-1] : 0;
  read->depth = static_cast<int8_t>(d - d0);
  read->lowest = static_cast<int8_t>(lowest);
  read->words = static_cast<uint8_t>(words);
  read->serves = !condition ? 1 : unknown ? 0 : asked ? (serves ? 1 : 0) : TextRead::kAsk;
  // Whether its first token reads again alike after a continuation token,
  // as first_token_reads_again asks, where the first byte it wrote tells:
  // a word in lower case that is no name, a number that is no radix
  // number, or a byte that reads as itself.
  const unsigned char w0 = static_cast<unsigned char>(line[col0]);
  read->rereads = col > col0 && (((w0 >= 'a' && w0 <= 'z') || (w0 >= '0' && w0 <= '9')) ? told_apart
                                                                                         : w0 == '(' || w0 == ')' || w0 == ',' || w0 == '+' || w0 == '*')
                      ? 1
                      : TextRendering::kUnasked;
  return col;
}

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
  Output& out = cx.out;
  // A kept rendering with a blank tail, before a blank or a line end, which
  // joins that tail: its bytes but the last blank, the copy going on at q.
  if (const TextRendering& kept = cx.renderings.of(def);
      cx.renderings.holds(kept) && kept.follows == kFollowsBlankTail && (kBlankChars.table[*q] || *q == '\n') &&
      (condition || kept.in_statement) && *depth + kept.lowest >= (condition ? 1 : 0)) {
    src.push_back_taken(q);
    if (count_expansions_taken(cx, kept.expansions)) {
      out.output_column = put_text(out, out.output_column, kept.bytes, kept.length - 1);
      *depth += kept.depth;
      *at = q;
      *pushed = false;
      return PlainStop::kHandOver;
    }
  }
  // The text part stays within what the push-back stack holds over the byte
  // that ended the word; the bytes of the buffer follow it.
  Scratch s;
  copy_text_bytes(s.bytes, def);
  s.text_length = def.text_length;
  s.join(q, e);
  int d = *depth;
  bool spliced = false;
  // Begun near the line's end, where it may fill the line, it is read onto
  // a line of its own and appended after, the line continued inside it as
  // inside its tokens.
  char own[Output::kLastColumn + Output::kRoomPastLastColumn];
  const bool apart = out.output_column > Output::kLastColumn - kApartColumns;
  char* const line = apart ? own : out.output_line;
  const int col0 = apart ? 0 : out.output_column;
  if (const int col = condition ? read_straight<true>(cx, s, line, col0, &d, read, &spliced)
                                : read_straight<false>(cx, s, line, col0, &d, read, &spliced)) {
    // Read as read_scratch would read it, which would stop at the text's
    // end with the byte that ended the word to read next, and count each
    // text read.
    src.push_back_taken(q);
    if (read->expansions == 1 ? (count_expansion_taken(cx), true) : count_expansions_taken(cx, read->expansions)) {
      if (apart) {
        read->straight |= TextRead::kReadApart;
        cx.renderings.apart_length = static_cast<uint8_t>(col);
        if (col <= TextRendering::kSize) std::memcpy(cx.renderings.apart, own, TextRendering::kSize);
        out.out_text(own, col);
        read->lines_written = out.lines_written();
      } else {
        read->lines_written = out.lines_written();
        out.output_column = col;
      }
      *depth = d;
      src.stream->skip_to(q);
      *at = q;
      *pushed = false;
      return PlainStop::kHandOver;
    }
    // One of them would end the run: read_scratch says so where it would.
    read->straight = 0;
  }
  if (spliced) {
    copy_text_bytes(s.bytes, def);
    s.join(q, e);
  }
  src.push_back_taken(q);  // the word and the byte that ended it are read, and that byte is pushed back
  count_expansion_taken(cx);
  read->expansions = 1;
  read->lines_written = out.lines_written();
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

// Whether the kept rendering `kept` of the text of `def` begins with the
// text's first word (after its blanks, which render as one), which reads as
// it stands and is no keyword: 0 when not, else 1 plus the blanks skipped.
uint8_t kept_begins_statement(const DefinitionTable& defs, const DefinitionEntry& def, const TextRendering& kept) {
  const unsigned char* t = reinterpret_cast<const unsigned char*>(def.text);
  while (kBlankChars.table[*t]) ++t;
  const int skip = t != reinterpret_cast<const unsigned char*>(def.text) ? 1 : 0;  // the blanks render as one
  if (kFirst[*t] != First::kLetter) return 0;
  int n = 1;
  while (kWordChars.table[t[n]]) ++n;
  if (skip + n > kept.length || (skip && kept.bytes[0] != ' ')) return 0;
  // The keyword test reads eight bytes of the word's buffer.
  char folded[kTokenSize] = {};
  const char* word = word_as_read(defs, t, n, false, folded);
  if (!word) return 0;
  if (word != folded) std::memcpy(folded, word, static_cast<std::size_t>(n));
  if (statement_keyword(folded, n) != STMT_OTHER || std::memcmp(kept.bytes + skip, folded, static_cast<std::size_t>(n)))
    return 0;
  return static_cast<uint8_t>(1 + skip);
}

// The kept rendering of the text of `def`, whose name ends at q, when a
// statement whose first word is that name may begin with it as the parse
// loop begins such a statement: the text's first word (after its blanks)
// read as the statement's, and the rest of the text after it. It serves
// when it holds in a statement and before the byte at q, closes what it
// opens and begins with that word, which reads as it stands and is no
// keyword (kept_begins_statement); *skip is then 1 when the text's blanks
// before the word render as the blank the rendering begins with. Null
// where it does not serve.
const TextRendering* kept_statement_start(Context& cx, const DefinitionEntry& def, const unsigned char* q, int* skip) {
  Renderings& renderings = cx.renderings;
  const TextRendering& kept = renderings.of(def);
  if (!renderings.holds(kept) || !kept.in_statement || kept.depth != 0 || kept.lowest != 0 ||
      !kept_holds_before(kept.follows, *q) || kRadixDigits.table[*q] == kChangesInText)
    return nullptr;
  // What the rest asks holds while the rendering does: the text is the
  // same, its first word no name or a name for good.
  uint8_t& starts = renderings.starts(def);
  if (starts == Renderings::kStartsUnasked) starts = kept_begins_statement(cx.defs, def, kept);
  if (!starts) return nullptr;
  *skip = starts - 1;
  return &kept;
}

// kept_statement_start's rendering, taken: the stream steps back over the
// byte at q, the one after the name, as the chain would push it back, and
// the texts the rendering read are counted.
const TextRendering* take_kept_statement_start(Context& cx, const DefinitionEntry& def, const unsigned char* q,
                                               int* skip) {
  const TextRendering* kept = kept_statement_start(cx, def, q, skip);
  if (!kept) return nullptr;
  cx.chars.push_back_taken(q);
  if (!count_expansions_taken(cx, kept->expansions)) count_expansion_taken(cx);
  return kept;
}

}  // namespace

// Begins a statement of a run with the kept rendering of the text of `def`,
// whose name ends at q, where kept_statement_start finds that it serves.
bool begin_with_kept_text(Context& cx, const DefinitionEntry& def, const unsigned char* q, int* column) {
  int skip = 0;
  // Past a statement's end a file character has been read since any text
  // was counted, so the count holds.
  const TextRendering* kept = take_kept_statement_start(cx, def, q, &skip);
  if (!kept) return false;
  const int length = kept->length - skip;
  // In a fixed number of bytes, which the line has room for.
  char* const to = cx.out.output_line + Output::kTextColumn;
  if (skip)
    std::memcpy(to, kept->bytes + 1, TextRendering::kSize - 1);
  else
    std::memcpy(to, kept->bytes, TextRendering::kSize);
  cx.out.after_jump = 0;
  *column = Output::kTextColumn + length;
  return true;
}

bool start_with_kept_text(Context& cx, const DefinitionEntry& def, char* buf) {
  if (cx.out.line_markers) return false;
  const unsigned char* const q = cx.chars.stream->pos() + def.name_length;
  int skip = 0;
  const TextRendering* kept = take_kept_statement_start(cx, def, q, &skip);
  if (!kept) return false;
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
  // Read onto a line of its own, its bytes are those noted.
  Renderings& renderings = cx.renderings;
  const int n = (read.straight & TextRead::kReadApart) ? renderings.apart_length : out.output_column - col0;
  TextRendering& kept = renderings.of(def);
  if (n < 0 || n + ((read.straight & TextRead::kTailLeftOut) ? 1 : 0) > TextRendering::kSize || read.expansions > TextRead::kMaxNested + 1)
    return;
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
  const char* bytes = (read.straight & TextRead::kReadApart) ? renderings.apart : out.output_line + col0;
  if (read.straight) {
    if (read.straight & TextRead::kBlankTail) follows = kFollowsBlankTail;
    if (const int f = read.straight >> TextRead::kEndFollowsShift) follows = static_cast<uint8_t>(f - 1);
    // Its words that are no names are known, and what it did to the count.
    const char* word = read.word_bytes;
    for (int k = 0; k < read.words; ++k) {
      const std::size_t length = read.word_length[k];
      renderings.watch(word, length, def);
      if (read.word_upper[k]) {  // read twice, it is looked up in lower case
        char folded[kDefinitionSize];
        for (std::size_t i = 0; i < length; ++i) folded[i] = static_cast<char>(kLower.table[static_cast<unsigned char>(word[i])]);
        renderings.watch(folded, length, def);
      }
      word += length;
    }
    for (int k = 0; k < read.nested_count; ++k) renderings.depends(*read.nested[k], def);
    std::memcpy(kept.bytes, bytes, sizeof kept.bytes);  // the line has room past its last column
    kept.length = static_cast<uint8_t>(n);
    if (read.straight & TextRead::kTailLeftOut) kept.bytes[kept.length++] = ' ';  // the blank its tail renders as
    kept.follows = follows;
    kept.depth = read.depth;
    kept.lowest = read.lowest;
    kept.expansions = static_cast<uint8_t>(read.expansions);
    if (condition && read.serves == 0) {
      kept.in_statement = false;
    } else if (condition && read.serves == 1) {
      // As serves_statements says of such texts, which hold no underscore.
      std::size_t total = def.text_length;
      for (int k = 0; k + 1 < read.expansions; ++k) total += read.nested[k]->text_length;
      kept.in_statement = 1 + total + kTokenSize <= static_cast<std::size_t>(CharSource::kPushbackSize);
    } else {
      kept.in_statement = !condition || serves_statements(cx.defs, def, read);
    }
    kept.rereads = read.rereads;
    renderings.made(kept);
    return;
  }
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
