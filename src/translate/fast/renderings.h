// The fast path's own state: the renderings it keeps of defined names'
// texts, one per entry of the definition table (by the entry's id), and
// what tells when one may no longer hold. Each kept rendering is made in a
// generation; the words of the texts it was made from are watched (a
// filter of bits by hash, which may take a word for watched that is not,
// never the other way round), and when a watched word is defined or given
// a new text, the generation moves on and every rendering made before it
// is dropped at once. The definition table tells it of each change.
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
  /// Makes room for the rendering of the entry numbered `id`.
  bool make_room(uint32_t id) override;
  /// The table has entered `e` or given it a new text: its own rendering
  /// goes, and every one goes when its name may be watched.
  void changed(const DefinitionEntry& e, std::size_t name_length) override;

 private:
  static constexpr std::size_t kBits = 65536;
  static constexpr uint32_t kHashes = 3;
  static std::size_t bit_of(uint32_t h, uint32_t k) {
    constexpr uint32_t kMix[kHashes] = {0x9e3779b1u, 0x85ebca6bu, 0xc2b2ae35u};
    static_assert(kBits == uint64_t{1} << 16, "a bit is the high half of a 32-bit product");
    return (h * kMix[k]) >> 16;
  }

  std::vector<TextRendering> kept_;  ///< by entry id, one for each entry of the table
  uint32_t generation_ = 1;
  uint64_t watched_[kBits / 64] = {};
};

}  // namespace ratfor::fast
