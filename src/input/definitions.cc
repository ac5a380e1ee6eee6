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
  for (DefinitionEntry* e = definition_table[hash_name(name)]; e; e = e->next)
    if (strings_equal(e->name, name)) return e;
  return nullptr;
}

DefinitionEntry* DefinitionTable::find_entry(const char* name, std::size_t length) const {
  int16_t sum = 0;
  for (std::size_t i = 0; i < length; ++i) sum = static_cast<int16_t>(sum + static_cast<signed char>(name[i]));
  int bucket = sum % kBuckets;
  if (bucket < 0) bucket += kBuckets;
  for (DefinitionEntry* e = definition_table[bucket]; e; e = e->next)
    if (std::strncmp(e->name, name, length) == 0 && e->name[length] == 0) return e;
  return nullptr;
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
