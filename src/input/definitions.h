// Definition table: names and their replacement texts, found through a hash
// index. Every word of the input is looked up, most of them in the reading
// chain's fast paths, so a lookup is a test of the name's first byte and
// length against the names entered, then one or two probes of the index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ratfor {

/// A reader's rendering of a replacement text, kept with its entry so that
/// the text need not be read again at every use. What the fields mean beyond
/// the bytes is the reader's own; the table only says, through its
/// generation, when a rendering may no longer hold.
struct TextRendering {
  static constexpr int kSize = 36;  ///< the longest rendering kept
  uint32_t generation = 0;  ///< the table's generation it was made in; 0 for none
  uint8_t length = 0;
  uint8_t follows = 0;      ///< what the bytes after a use must be for it to hold
  int8_t depth = 0;         ///< the parenthesis count it adds
  int8_t lowest = 0;        ///< the lowest that count comes to on the way, 0 or less
  uint8_t expansions = 0;   ///< the texts read for it, nested ones among them
  bool in_statement = false;  ///< made where tokens are read twice, which holds in a condition too
  bool rereads = false;     ///< its first token reads again alike after a continuation token
  char bytes[kSize] = {};   ///< the rendering, `length` bytes of it
};

/// One defined name with its replacement text.
struct DefinitionEntry {
  char* name = nullptr;  ///< own heap copy of the name
  char* text = nullptr;  ///< own heap copy of the replacement text
  std::size_t text_length = 0;  ///< of the text
  bool text_has_line_end = false;  ///< the text holds a line end
  /// The text is a number of at most 130 digits, maybe after one blank: read
  /// in front of a byte that ends no number, it reads as it stands.
  bool text_is_number = false;
  /// A reader's rendering of the text; it goes when the text changes.
  TextRendering rendering;
};

/// The table of definitions; it owns every entry and string it holds.
struct DefinitionTable {
  DefinitionTable() = default;
  ~DefinitionTable();
  DefinitionTable(const DefinitionTable&) = delete;
  DefinitionTable& operator=(const DefinitionTable&) = delete;

  /// The entry named exactly `name`, or null.
  DefinitionEntry* find_entry(const char* name) const;
  /// The entry named exactly by the `length` bytes at `name` (no terminator
  /// needed), or null; the first byte and the length reject most words
  /// before any hashing.
  DefinitionEntry* find_entry(const char* name, std::size_t length) const {
    uint64_t lengths = entered_[static_cast<unsigned char>(name[0])];
    if (!(lengths & length_bit(length))) return nullptr;
    return probe(name, length);
  }
  /// False when no name of `length` bytes beginning with `first` is entered;
  /// true when find_entry must tell. The first half of find_entry, for a
  /// caller that filters many words before it looks any up.
  bool may_be_entered(unsigned char first, std::size_t length) const {
    return (entered_[first] & length_bit(length)) != 0;
  }
  /// Whether a name that begins with a lower-case letter, define aside, was
  /// ever entered; while none was, define is the only lower-case word that
  /// may be defined.
  bool has_lower_case_names() const { return lower_case_names_; }
  /// Whether the `length` bytes at `name` are a name entered in the table.
  bool is_defined(const char* name, std::size_t length) const { return find_entry(name, length) != nullptr; }
  /// Enters `name` with `text`, or gives its entry the new text; null when
  /// memory runs out (a redefinition then keeps its previous text, a new
  /// name stays undefined).
  DefinitionEntry* install_definition(const char* name, const char* text);
  /// The number of names entered.
  std::size_t size() const { return entries_; }

  /// Moves on, from 1, whenever a name that is watched is entered or given
  /// a new text: a rendering made from texts whose words are all watched
  /// holds while the generation it was made in lasts. The watched names are
  /// forgotten each time it moves on.
  uint32_t generation() const { return generation_; }
  /// Watches the `length` bytes at `name` as a name (a word of a text that a
  /// rendering was made from, whether it is defined or not).
  void watch(const char* name, std::size_t length) {
    const uint32_t h = hash_bytes(name, length);
    for (uint32_t k = 0; k < kWatchHashes; ++k) {
      const std::size_t bit = watch_bit(h, k);
      watched_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
  }

 private:
  /// One place of the index: an entry and the hash of its name.
  struct Slot {
    uint32_t hash = 0;
    uint32_t length = 0;  ///< of the name
    DefinitionEntry* entry = nullptr;
  };
  /// A bit for a name length, modulo 64: a longer name shares the bit of a
  /// shorter one, and the probe tells them apart.
  static uint64_t length_bit(std::size_t length) { return uint64_t{1} << (length & 63); }
  static uint32_t hash_bytes(const char* name, std::size_t length);
  DefinitionEntry* probe(const char* name, std::size_t length) const;
  void index_entry(DefinitionEntry* e, std::size_t length);
  /// The watched names' filter: kWatchHashes bits of kWatchBits for each,
  /// by its hash, few enough that a name not watched is rarely taken for one.
  static constexpr std::size_t kWatchBits = 65536;
  static constexpr uint32_t kWatchHashes = 3;
  static std::size_t watch_bit(uint32_t h, uint32_t k) {
    constexpr uint32_t kMix[kWatchHashes] = {0x9e3779b1u, 0x85ebca6bu, 0xc2b2ae35u};
    static_assert(kWatchBits == uint64_t{1} << 16, "a bit is the high half of a 32-bit product");
    return (h * kMix[k]) >> 16;
  }
  /// Moves the generation on when the name may be watched.
  void note_change(const char* name, std::size_t length);

  /// Every entry by a hash of its name, open addressing, at most half full.
  std::vector<Slot> index_;
  std::size_t entries_ = 0;
  /// For each first byte, a bit per name length of the names entered.
  uint64_t entered_[256] = {};
  /// Whether a name beginning with 'a' to 'z', define aside, was entered.
  bool lower_case_names_ = false;
  uint32_t generation_ = 1;
  /// The filter of the watched names.
  uint64_t watched_[kWatchBits / 64] = {};
};

/// A new heap copy of `text`, or null when memory runs out.
char* save_string(const char* text);

/// Guards against definitions that expand forever (macros.h expands them).
struct MacroState {
  static constexpr int kMaxExpansions = 10000;

  int expansions = 0;          ///< texts pushed back since a file character was last read
  uint64_t chars_seen = 0;     ///< file characters read when `expansions` was last counted
};

}  // namespace ratfor
