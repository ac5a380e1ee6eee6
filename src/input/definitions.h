// Definition table: names and their replacement texts, found through a hash
// index. Every word of the input is looked up, most of them in the reading
// chain's fast paths, so a lookup is a test of the name's first byte and
// length against the names entered, then one or two probes of the index,
// which holds a short name's bytes themselves: the usual hit reads no entry.
// Entries, names and texts live in the table's own arena: a source may
// define thousands of names, and one heap block each cost more than reading
// the define statements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ratfor {

/// One defined name with its replacement text.
struct DefinitionEntry {
  char* name = nullptr;  ///< own copy of the name, in the table's arena
  char* text = nullptr;  ///< own copy of the replacement text, in the table's arena
  std::size_t text_length = 0;  ///< of the text
  bool text_has_line_end = false;  ///< the text holds a line end
  /// The text is a number of at most 130 digits, maybe after one blank: read
  /// in front of a byte that ends no number, it reads as it stands.
  bool text_is_number = false;
  /// The entry's number, from 0 in the order entered, for a reader that
  /// keeps something of its own per entry.
  uint32_t id = 0;
  /// The size class of the block that holds the text (DefinitionArena).
  uint8_t text_block = 0;
  /// The bytes of the name.
  uint32_t name_length = 0;
};

/// The table's store: blocks carved from large chunks and freed all at once
/// with it. A text's block comes in one of a few sizes; when the text is
/// replaced by one too long for it, the block waits on a list of its size
/// for a later text, so names redefined again and again take no more room
/// than the longest texts they held.
class DefinitionArena {
 public:
  DefinitionArena() = default;
  ~DefinitionArena();
  DefinitionArena(const DefinitionArena&) = delete;
  DefinitionArena& operator=(const DefinitionArena&) = delete;

  /// Room for a DefinitionEntry and its name of `name_length` bytes, the
  /// name's copy at `*name`; null when memory runs out.
  void* take_entry(std::size_t name_length, char** name);
  /// A block for a string of `size` bytes, its terminator included, with
  /// its size class at `*block`; null when memory runs out.
  char* take_text(std::size_t size, uint8_t* block);
  /// The number of bytes a block of size class `block` holds.
  static std::size_t block_size(uint8_t block) { return std::size_t{kSmallest} << block; }
  /// Takes back `text`, a block of size class `block`, for a later text.
  void give_back(char* text, uint8_t block);

 private:
  static constexpr std::size_t kSmallest = 16;   ///< the bytes of the smallest text block
  static constexpr int kClasses = 28;            ///< 16 bytes to 2 GiB
  static constexpr std::size_t kChunk = 16384;   ///< the bytes of a chunk, its link included
  /// `size` bytes, a multiple of 8, from the current chunk or a new one.
  void* carve(std::size_t size);
  struct Chunk {
    Chunk* next;
  };
  Chunk* chunks_ = nullptr;
  char* free_ = nullptr;  ///< the next byte to carve in the current chunk
  char* end_ = nullptr;   ///< the end of the current chunk
  /// Blocks given back, by size class, each list linked through its blocks' first bytes.
  char* spare_[kClasses] = {};
};

/// Told of each change to the table: a reader that keeps something made
/// from the texts (the statement copiers' kept renderings) drops what may
/// no longer hold.
struct DefinitionWatch {
  /// Makes room for what it keeps of the entry that is about to be entered
  /// with the number `id`; false when memory runs out, and the name then
  /// stays undefined.
  virtual bool make_room(uint32_t id) = 0;
  /// `e` has been entered (`entered` true) or given a new text (false);
  /// its name has `name_length` bytes.
  virtual void changed(const DefinitionEntry& e, std::size_t name_length, bool entered) = 0;

 protected:
  ~DefinitionWatch() = default;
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
    if (length - 4 >= 4) [[unlikely]] return probe(name, length);
    // A name of four to seven bytes is its print and length: one compare of
    // each finds it, without reading the entry.
    uint32_t head, tail;
    std::memcpy(&head, name, 4);
    std::memcpy(&tail, name + length - 4, 4);
    const uint64_t print = head | uint64_t{tail} << 32;
    for (std::size_t i = (home_of(print, length) >> shift_) & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.print == print && (s.entry & 7) == length) return reinterpret_cast<DefinitionEntry*>(s.entry - length);
      if (!s.entry) return nullptr;
    }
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
  /// install_definition of the `name_length` bytes at `name` and the
  /// `text_length` bytes at `text`, which hold no 0 byte and need no
  /// terminator.
  DefinitionEntry* install_definition(const char* name, std::size_t name_length, const char* text,
                                      std::size_t text_length);
  /// The number of names entered.
  std::size_t size() const { return entries_; }

  /// The hash of the `length` bytes at `name` that the index uses; a
  /// reader's own filters of names may use it too.
  static uint32_t hash_bytes(const char* name, std::size_t length);
  /// Told of every change from now on (and made room for every entry
  /// already entered); null for none. False when memory runs out for it.
  bool set_watch(DefinitionWatch* w) {
    watch_ = w;
    return !w || next_id_ == 0 || w->make_room(next_id_ - 1);
  }

 private:
  /// One place of the index: an entry, with its name's print and a tag of
  /// its length. A name of fewer than eight bytes is its print and length
  /// (print_of), so a lookup of one that finds both is done without reading
  /// the entry; a longer one's print only sorts, and its bytes are compared.
  struct Slot {
    uint64_t print = 0;  ///< print_of the entry's name
    /// The entry's address, a multiple of 8, plus length_tag of its name;
    /// 0 for an empty place.
    uintptr_t entry = 0;
  };
  /// A name's length in the low bits of its slot: the length itself below
  /// eight, 0 for eight bytes and more.
  static uintptr_t length_tag(std::size_t length) { return length < 8 ? length : 0; }
  /// The print of a name: its bytes packed into 64 bits, the first and last
  /// four of a name of four to seven bytes (all of them, given its length),
  /// the first, middle and last of a shorter one; a longer one's first and
  /// last eight, mixed, and never 0.
  static uint64_t print_of(const char* name, std::size_t length);
  /// Where a name of that print and length is looked for first, in the top
  /// bits: index_'s place is this shifted right by shift_.
  static uint64_t home_of(uint64_t print, std::size_t length) {
    // A place is the product's top bits, which every bit of the print
    // reaches: names that differ in one byte, wherever it is, must not
    // crowd one place.
    return (print ^ length) * 0x9e3779b97f4a7c15u;
  }
  /// A bit for a name length, modulo 64: a longer name shares the bit of a
  /// shorter one, and the probe tells them apart.
  static uint64_t length_bit(std::size_t length) { return uint64_t{1} << (length & 63); }
  /// find_entry past the filter, for a name of any length but four to seven bytes.
  DefinitionEntry* probe(const char* name, std::size_t length) const;
  void index_entry(DefinitionEntry* e, std::size_t length);
  /// Every entry by a hash of its name, open addressing, at most half full.
  std::vector<Slot> index_;
  /// index_'s places, or one empty place while it has none, and the mask of
  /// a place's number: a lookup tests for no table.
  const Slot* slots_ = &kNoSlot;
  std::size_t mask_ = 0;
  int shift_ = 63;  ///< 64 less the bits of a place's number (63 with no table: the mask makes it 0)
  static const Slot kNoSlot;
  std::size_t entries_ = 0;
  /// For each first byte, a bit per name length of the names entered.
  uint64_t entered_[256] = {};
  /// Whether a name beginning with 'a' to 'z', define aside, was entered.
  bool lower_case_names_ = false;
  uint32_t next_id_ = 0;
  DefinitionWatch* watch_ = nullptr;
  DefinitionArena arena_;  ///< every entry, name and text
};

/// Guards against definitions that expand forever (macros.h expands them).
struct MacroState {
  static constexpr int kMaxExpansions = 10000;

  int expansions = 0;          ///< texts pushed back since a file character was last read
  uint64_t chars_seen = 0;     ///< file characters read when `expansions` was last counted
};

}  // namespace ratfor
