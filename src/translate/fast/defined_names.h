// Defined names met by the fast path, and the renderings of their texts
// kept by it. A name whose text is a number is copied as it stands; any
// other text is read from a scratch copy followed by the bytes after the
// name, defined names inside it likewise (a text of plain tokens in one
// pass of its own, which notes what its rendering will need), and whatever
// of it is left when the copy hands over is pushed back as the chain would
// have left it. A
// text read whole in a way that will read the same again is kept as the
// characters it made (its rendering), and later uses copy them, for as long
// as none of the texts read has a new text and no word of them has been
// entered as a new name since; a statement that begins with such a name
// begins with its rendering. What the chain has pushed back is read from a
// scratch copy in the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "input/definitions.h"
#include "translate/fast/fast_path.h"
#include "translate/fast/renderings.h"
#include "translate/fast/tables.h"
#include "translate/fast/token_ends.h"

namespace ratfor {
struct Context;
}

namespace ratfor::fast {

// Where a copy from a replacement text met a defined word of the text.
struct NestedWord {
  const DefinitionEntry* entry = nullptr;  // null when none was met
  const unsigned char* start = nullptr;
  bool read_twice = false;  // its first token is given back and read again
};

// What copy_text read of a text, for a rendering kept of it.
struct TextRead {
  static constexpr int kMaxNested = 8;
  static constexpr int kMaxWords = 8;
  static constexpr std::size_t kWordBytes = 64;
  int expansions = 0;  // the texts read, nested ones among them
  const DefinitionEntry* nested[kMaxNested];  // the nested texts read, the first kMaxNested of them
  unsigned char last = 0;  // the last byte of the text read last, 0 when that is empty
  uint64_t lines_written = 0;  // the output's lines_written() when the copy began
  // Read straight from the text (read_straight in defined_names.cc): what
  // the parenthesis count did on the way, and the words that were looked
  // up and are no names, one after another in word_bytes.
  // Its bits: kStraight; kReadApart, read onto a line of its own and
  // appended to the line after (copy_text), its bytes in Renderings::apart;
  // kBlankTail, the text ends in a blank tail (kFollowsBlankTail), and
  // kTailLeftOut, that tail left to the copy to read with the blanks or the
  // line end after it; from kEndFollowsShift on, where the kept rendering
  // of a name that ends the text was copied, 1 plus what it asks of the
  // byte after it (its `follows`).
  static constexpr uint8_t kStraight = 1, kReadApart = 2, kBlankTail = 4, kTailLeftOut = 8;
  static constexpr int kEndFollowsShift = 4;
  uint8_t straight = 0;
  // The texts in `nested`: in a statement, a defined word whose kept
  // rendering was copied counts all the texts that rendering read among
  // `expansions`, but is noted alone.
  uint8_t nested_count = 0;
  // Whether its rendering made in a condition serves a statement too (0 or
  // 1), or kAsk when serves_statements must tell.
  static constexpr uint8_t kAsk = 2;
  uint8_t serves = kAsk;
  // Whether its first token reads again alike (TextRendering::rereads).
  uint8_t rereads = 0;
  int8_t depth = 0;
  int8_t lowest = 0;
  uint8_t words = 0;
  uint8_t word_length[kMaxWords];
  bool word_upper[kMaxWords];  // it has upper-case letters
  char word_bytes[kWordBytes];
};

// What the byte after a name must be for a kept rendering of its text to
// hold there: anything (the text's last token ends at any byte that ends a
// name), no '%' (a number would go on into a radix number), or a byte that
// ends a blank (which would run on into blanks or a line end). A rendering
// whose text ends in blanks after a token that continues nothing (a blank
// tail) holds so too, and before a blank or a line end without its last
// blank, the blanks after the name read with the text's (copy_text).
enum : uint8_t { kFollowsAny, kFollowsNoPercent, kFollowsEndsBlank, kFollowsBlankTail };

inline bool kept_holds_before(uint8_t follows, unsigned char c) {
  return follows == kFollowsAny || (follows == kFollowsNoPercent ? c != '%' : kEndsBlank.table[c]);
}

// Whether the first token of the text of `def`, put in front of the bytes
// from q on, reads again alike after a continuation token (reads_again_alike).
bool text_reads_again_alike(const DefinitionTable& defs, const DefinitionEntry& def, const unsigned char* q,
                            const unsigned char* e);

// Whether the first token of the kept rendering `kept` of the text of
// `def`, which holds, reads again alike after a continuation token, asked
// the first time and noted in `kept.rereads` (see defined_names.cc).
bool rereads_alike(const DefinitionTable& defs, const DefinitionEntry& def, TextRendering& kept);

// Reads the replacement text of a defined word that ends at q in place, as
// if it had been pushed back (see defined_names.cc). Moves *at to where
// reading goes on in the buffer; *pushed says whether what was left of the
// text was pushed back. What it read goes to *read.
PlainStop copy_text(Context& cx, const DefinitionEntry& def, const unsigned char* q, const unsigned char* e,
                    const unsigned char** at, int* depth, bool condition, bool* pushed, TextRead* read);

// copy_plain_tokens while something is pushed back: the stack's bytes and
// the buffer after them read in place as copy_text reads a text, and what
// is left of the stack put back as the chain would leave it (see
// defined_names.cc). True when the stack is left empty and the copy goes
// on in the buffer; false with the copy's result in *stop otherwise, or at
// once, handed over, when the fast paths are off, the input has ended or
// line markers are written.
bool copy_pushed_back(Context& cx, int* depth, bool condition, PlainStop* stop);

// Begins a statement of a run whose first word is the name of `def`,
// ending at q, with the kept rendering of its text, written from the text
// column on; *column is where the line goes on. False, with nothing done,
// where the rendering does not serve (see defined_names.cc).
bool begin_with_kept_text(Context& cx, const DefinitionEntry& def, const unsigned char* q, int* column);

// Begins a statement that the parse loop classifies, whose first word is
// the name of `def` at the stream's next byte, with the kept rendering of
// its text as begin_with_kept_text would: the name read, the rendering in
// `buf` (kTokenSize bytes) as the statement's first token, to be written as
// it stands, and the statement's rest read on in the buffer after the
// name. False, with nothing done, where the rendering does not serve or
// line markers are written.
bool start_with_kept_text(Context& cx, const DefinitionEntry& def, char* buf);

// Keeps the rendering of the text of `def` that copy_text has just copied
// whole onto the line from column `col0` (see defined_names.cc).
void keep_rendering(Context& cx, const DefinitionEntry& def, const TextRead& read, int col0, bool condition);

}  // namespace ratfor::fast
