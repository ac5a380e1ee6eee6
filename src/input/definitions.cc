// Definition table: hashed chains, most recent name first in its bucket.
#include "input/definitions.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "input/text.h"

namespace ratfor {

DefinitionTable::~DefinitionTable() {
  for (DefinitionEntry* head : definition_table) {
    while (head) {
      DefinitionEntry* next = head->next;
      delete[] head->name;
      delete[] head->text;
      delete head;
      head = next;
    }
  }
}

int DefinitionTable::hash_name(const char* name) {
  int16_t sum = 0;
  for (; *name; ++name) sum = static_cast<int16_t>(sum + static_cast<signed char>(*name));
  int bucket = sum % kBuckets;
  return bucket < 0 ? bucket + kBuckets : bucket;
}

uint64_t DefinitionTable::length_bit(const char* name) {
  std::size_t n = std::strlen(name);
  return uint64_t{1} << (n < 63 ? n : 63);
}

DefinitionEntry* DefinitionTable::find_entry(const char* name) const {
  uint64_t lengths = entered_[static_cast<unsigned char>(name[0])];
  if (lengths == 0 || !(lengths & length_bit(name))) return nullptr;
  return find_entry(name, std::strlen(name));
}

uint64_t DefinitionTable::hash_bytes(const char* name, std::size_t length) {
  uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
  for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 0x100000001b3ULL;
  return h;
}

DefinitionEntry* DefinitionTable::find_entry(const char* name, std::size_t length) const {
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
  if (!e->name || !e->text) {
    delete[] e->name;
    delete[] e->text;
    delete e;
    return nullptr;
  }
  try {
    index_entry(e, hash_bytes(e->name, std::strlen(e->name)));
  } catch (const std::bad_alloc&) {  // no room for the index: the name stays undefined
    delete[] e->name;
    delete[] e->text;
    delete e;
    return nullptr;
  }
  entered_[static_cast<unsigned char>(name[0])] |= length_bit(name);
  int bucket = hash_name(e->name);
  e->next = definition_table[bucket];
  definition_table[bucket] = e;
  return e;
}

char* save_string(const char* text) {
  std::size_t n = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[n];
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

}  // namespace ratfor
