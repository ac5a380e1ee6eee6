// Definition table: an open-addressing index of entries, each with its own
// heap copies of name and text.
#include "input/definitions.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace ratfor {

namespace {

uint32_t load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

uint64_t load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Whether the `n` bytes at a and at b are the same, compared by words.
bool same_bytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (load64(a + i) != load64(b + i)) return false;
    return load64(a + n - 8) == load64(b + n - 8);
  }
  if (n >= 4) return load32(a) == load32(b) && load32(a + n - 4) == load32(b + n - 4);
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Puts `slot` into the first free place of `index` from its hash on.
template <typename Slot>
void place(std::vector<Slot>& index, const Slot& slot) {
  std::size_t mask = index.size() - 1;
  std::size_t i = slot.hash & mask;
  while (index[i].entry) i = (i + 1) & mask;
  index[i] = slot;
}

// Keeps the facts about an entry's text that readers ask for.
void note_text(DefinitionEntry* e) {
  e->text_length = std::strlen(e->text);
  e->text_has_line_end = std::memchr(e->text, '\n', e->text_length) != nullptr;
  std::size_t first = e->text[0] == ' ' ? 1 : 0;
  std::size_t digits = e->text_length - first;
  bool number = digits > 0 && digits <= 130;
  for (std::size_t i = first; number && i < e->text_length; ++i) number = e->text[i] >= '0' && e->text[i] <= '9';
  e->text_is_number = number;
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

uint32_t DefinitionTable::hash_bytes(const char* name, std::size_t length) {
  // The length and the first and last four bytes: names of a source often
  // share a stem and differ at the end, and long names cost no more.
  uint32_t head = 0, tail = 0;
  if (length >= 4) {
    head = load32(name);
    tail = load32(name + length - 4);
  } else {
    for (std::size_t i = 0; i < length; ++i) head = head << 8 | static_cast<unsigned char>(name[i]);
    tail = head;
  }
  uint32_t h = static_cast<uint32_t>(length) * 0x9e3779b1u ^ head * 0x85ebca6bu ^ tail * 0xc2b2ae35u;
  return h ^ (h >> 15);
}

DefinitionEntry* DefinitionTable::probe(const char* name, std::size_t length) const {
  if (index_.empty()) return nullptr;
  uint32_t h = hash_bytes(name, length);
  std::size_t mask = index_.size() - 1;
  const Slot* slots = index_.data();
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& s = slots[i];
    if (!s.entry) return nullptr;
    if (s.hash == h && s.length == length && same_bytes(s.entry->name, name, length)) return s.entry;
  }
}

void DefinitionTable::index_entry(DefinitionEntry* e, std::size_t length) {
  if (2 * (entries_ + 1) > index_.size()) {
    std::vector<Slot> grown(index_.empty() ? 64 : 2 * index_.size());  // may throw: the index stays whole
    for (const Slot& s : index_)
      if (s.entry) place(grown, s);
    index_.swap(grown);
  }
  place(index_, Slot{hash_bytes(e->name, length), static_cast<uint32_t>(length), e});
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
    note_text(e);
    if (watch_) watch_->changed(*e, std::strlen(name), false);
    return e;
  }
  e = new (std::nothrow) DefinitionEntry;
  if (!e) return nullptr;
  e->name = save_string(name);
  e->text = save_string(text);
  std::size_t length = std::strlen(name);
  bool indexed = false;
  if (e->name && e->text && (!watch_ || watch_->make_room(next_id_))) {
    try {
      index_entry(e, length);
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
  if (name[0] >= 'a' && name[0] <= 'z' && !(length == 6 && std::memcmp(name, "define", 6) == 0))
    lower_case_names_ = true;
  note_text(e);
  e->id = next_id_++;
  if (watch_) watch_->changed(*e, length, true);
  return e;
}

char* save_string(const char* text) {
  std::size_t n = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[n];
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

}  // namespace ratfor
