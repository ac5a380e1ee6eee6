// The fast path's own state: the renderings it keeps of defined names'
// texts, one per entry of the definition table (by the entry's id), and
// what tells when one may no longer hold. A rendering holds while the texts
// it was read from keep theirs and no word of them becomes a name. So each
// kept rendering is noted with the entries whose texts it read inside its
// own (its dependents there), and a new text for an entry drops its own
// rendering and those of its dependents, no others. The words of the texts
// are watched too (a filter of bits by hash, which may take a word for
// watched that is not, never the other way round): when a watched word is
// entered as a new name, the generation moves on and every rendering made
// before it is dropped at once, as it is when an entry has more dependents
// than it notes. The definition table tells it of each change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "input/definitions.h"

namespace ratfor::fast {

/// A rendering of a replacement text: the characters it made on the line,
/// and what must hold at a use for them to be copied again. 32 bytes: most
/// texts render short, and a slot of that size is found by a shift of the
/// entry's id and copied in two moves; a longer rendering is not kept, and
/// its text is read again at each use. One cache line
/// each, so that an entry's is found by a shift of its id.
struct TextRendering {
  static constexpr int kSize = 20;  ///< the longest rendering kept
  uint32_t generation = 0;          ///< the generation it was made in; 0 for none
  uint8_t length = 0;
  uint8_t follows = 0;        ///< what the bytes after a use must be for it to hold
  int8_t depth = 0;           ///< the parenthesis count it adds
  int8_t lowest = 0;          ///< the lowest that count comes to on the way, 0 or less
  uint8_t expansions = 0;     ///< the texts read for it, nested ones among them
  bool in_statement = false;  ///< made where tokens are read twice, which holds in a condition too
  bool rereads = false;       ///< its first token reads again alike after a continuation token
  char bytes[kSize] = {};     ///< the rendering, `length` bytes of it
};

static_assert(sizeof(TextRendering) == 32, "a rendering's slot is found by a shift");

/// The renderings that read an entry's text inside their own, while they
/// hold: noted when they are kept, dropped with them when the text changes.
struct Dependents {
  static constexpr int kMax = 6;  ///< more than these, and a change drops every rendering
  uint32_t generation = 0;        ///< the generation the notes were made in; others are void
  uint32_t count = 0;             ///< notes made, kMax + 1 once they overflowed
  uint32_t ids[kMax] = {};        ///< the entries whose renderings depend, `count` of them
};

static_assert(sizeof(Dependents) == 32, "a dependents' slot is found by a shift");

/// The kept renderings, by definition entry.
class Renderings final : public DefinitionWatch {
 public:
  /// The rendering slot of `e`; its generation says whether it holds.
  TextRendering& of(const DefinitionEntry& e) { return kept_[e.id]; }
  /// The generation now: a rendering made in it holds.
  uint32_t generation() const { return generation_; }
  /// Watches the `length` bytes at `name` as a name (a word of a text that
  /// a rendering was made from, whether it is defined or not).
  void watch(const char* name, std::size_t length) {
    const uint32_t h = DefinitionTable::hash_bytes(name, length);
    for (uint32_t k = 0; k < kHashes; ++k) {
      const std::size_t bit = bit_of(h, k);
      watched_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
  }
  /// Notes that the rendering of `user`, kept now, read the text of `used`
  /// inside its own.
  void depends(const DefinitionEntry& used, const DefinitionEntry& user) {
    Dependents& d = dependents_[used.id];
    if (d.generation != generation_) {
      d.generation = generation_;
      d.count = 0;
    }
    for (uint32_t k = 0; k < d.count && k < Dependents::kMax; ++k)
      if (d.ids[k] == user.id) return;
    if (d.count < Dependents::kMax)
      d.ids[d.count++] = user.id;
    else
      d.count = Dependents::kMax + 1;
  }
  /// Makes room for the rendering of the entry numbered `id`.
  bool make_room(uint32_t id) override;
  /// The table has entered `e` or given it a new text: its own rendering
  /// goes, and those that read its text; every one goes when a new name
  /// may be watched or the dependents overflowed.
  void changed(const DefinitionEntry& e, std::size_t name_length, bool entered) override;

 private:
  static constexpr std::size_t kBits = 65536;
  static constexpr uint32_t kHashes = 3;
  static std::size_t bit_of(uint32_t h, uint32_t k) {
    constexpr uint32_t kMix[kHashes] = {0x9e3779b1u, 0x85ebca6bu, 0xc2b2ae35u};
    static_assert(kBits == uint64_t{1} << 16, "a bit is the high half of a 32-bit product");
    return (h * kMix[k]) >> 16;
  }

  /// Moves to the next generation, which drops every rendering kept.
  void next_generation();

  std::vector<TextRendering> kept_;  ///< by entry id, one for each entry of the table
  std::vector<Dependents> dependents_;  ///< by entry id, beside kept_
  uint32_t generation_ = 1;
  uint64_t watched_[kBits / 64] = {};
};

}  // namespace ratfor::fast
