// Definition table: names and their replacement texts, in 100 hashed chains.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ratfor {

/// One defined name with its replacement text.
struct DefinitionEntry {
  char* name = nullptr;            ///< own heap copy of the name
  char* text = nullptr;            ///< own heap copy of the replacement text
  DefinitionEntry* next = nullptr; ///< next entry of the same bucket
};

/// The table of definitions; it owns every entry and string it holds.
struct DefinitionTable {
  static constexpr int kBuckets = 100;

  DefinitionTable() = default;
  ~DefinitionTable();
  DefinitionTable(const DefinitionTable&) = delete;
  DefinitionTable& operator=(const DefinitionTable&) = delete;

  /// Bucket of `name`: the sum of its character codes modulo 100.
  static int hash_name(const char* name);
  /// The entry named exactly `name`, or null.
  DefinitionEntry* find_entry(const char* name) const;
  /// Whether the `length` bytes at `name` (no terminator needed) are a name
  /// entered in the table; the first byte and the length reject most words
  /// before any hashing.
  bool is_defined(const char* name, std::size_t length) const {
    uint64_t lengths = entered_[static_cast<unsigned char>(name[0])];
    if (!(lengths & (uint64_t{1} << (length < 63 ? length : 63)))) return false;
    return find_entry(name, length) != nullptr;
  }
  /// is_defined's entry, or null.
  DefinitionEntry* defined_entry(const char* name, std::size_t length) const {
    uint64_t lengths = entered_[static_cast<unsigned char>(name[0])];
    if (!(lengths & (uint64_t{1} << (length < 63 ? length : 63)))) return nullptr;
    return find_entry(name, length);
  }
  /// The entry named exactly by the `length` bytes at `name`, or null.
  DefinitionEntry* find_entry(const char* name, std::size_t length) const;
  /// Enters `name` with `text`, or gives its entry the new text; null when
  /// memory runs out (a redefinition then keeps its previous text).
  DefinitionEntry* install_definition(const char* name, const char* text);

  DefinitionEntry* definition_table[kBuckets] = {};

 private:
  /// One place of the index: an entry and the hash of its name.
  struct Slot {
    uint64_t hash = 0;
    DefinitionEntry* entry = nullptr;
  };
  static uint64_t hash_bytes(const char* name, std::size_t length);
  void index_entry(DefinitionEntry* e, uint64_t hash);

  /// Every entry by a hash of its name, open addressing, at most half full:
  /// a lookup costs one probe or two however many names are entered (the
  /// buckets keep the order of entry, which no lookup depends on).
  std::vector<Slot> index_;
  std::size_t entries_ = 0;

  /// For each first byte, a bit per name length (63 for 63 and longer) of the
  /// names entered: most words of a source are rejected by it without a hash.
  static uint64_t length_bit(const char* name);
  uint64_t entered_[256] = {};
};

/// A new heap copy of `text`, or null when memory runs out.
char* save_string(const char* text);

}  // namespace ratfor
