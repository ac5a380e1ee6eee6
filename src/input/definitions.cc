// Definition table: an open-addressing index of entries, each with its own
// heap copies of name and text.
#include "input/definitions.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace ratfor {

namespace {

// Puts `slot` into the first free place of `index` from its hash on.
template <typename Slot>
void place(std::vector<Slot>& index, const Slot& slot) {
  std::size_t mask = index.size() - 1;
  std::size_t i = slot.hash & mask;
  while (index[i].entry) i = (i + 1) & mask;
  index[i] = slot;
}

}  // namespace

DefinitionTable::~DefinitionTable() {
  for (const Slot& s : index_) {
    if (!s.entry) continue;
    delete[] s.entry->name;
    delete[] s.entry->text;
    delete s.entry;
  }
}

DefinitionEntry* DefinitionTable::find_entry(const char* name) const {
  return find_entry(name, std::strlen(name));
}

uint64_t DefinitionTable::hash_bytes(const char* name, std::size_t length) {
  uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
  for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 0x100000001b3ULL;
  return h;
}

DefinitionEntry* DefinitionTable::probe(const char* name, std::size_t length) const {
  if (index_.empty()) return nullptr;
  uint64_t h = hash_bytes(name, length);
  std::size_t mask = index_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& s = index_[i];
    if (!s.entry) return nullptr;
    if (s.hash == h && std::strncmp(s.entry->name, name, length) == 0 && s.entry->name[length] == 0)
      return s.entry;
  }
}

void DefinitionTable::index_entry(DefinitionEntry* e, uint64_t hash) {
  if (2 * (entries_ + 1) > index_.size()) {
    std::vector<Slot> grown(index_.empty() ? 64 : 2 * index_.size());  // may throw: the index stays whole
    for (const Slot& s : index_)
      if (s.entry) place(grown, s);
    index_.swap(grown);
  }
  place(index_, Slot{hash, e});
  ++entries_;
}

DefinitionEntry* DefinitionTable::install_definition(const char* name, const char* text) {
  DefinitionEntry* e = find_entry(name);
  if (e) {
    // The new text is copied before the old one goes, so a failed copy keeps it.
    char* copy = save_string(text);
    if (!copy) return nullptr;
    delete[] e->text;
    e->text = copy;
    return e;
  }
  e = new (std::nothrow) DefinitionEntry;
  if (!e) return nullptr;
  e->name = save_string(name);
  e->text = save_string(text);
  std::size_t length = std::strlen(name);
  bool indexed = false;
  if (e->name && e->text) {
    try {
      index_entry(e, hash_bytes(name, length));
      indexed = true;
    } catch (const std::bad_alloc&) {  // no room for the index: the name stays undefined
    }
  }
  if (!indexed) {
    delete[] e->name;
    delete[] e->text;
    delete e;
    return nullptr;
  }
  entered_[static_cast<unsigned char>(name[0])] |= length_bit(length);
  return e;
}

char* save_string(const char* text) {
  std::size_t n = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[n];
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

}  // namespace ratfor
