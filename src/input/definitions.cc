// Definition table: an open-addressing index of entries, which with their
// names and texts are carved from the table's arena.
#include "input/definitions.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstdlib>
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

// same_bytes for more than sixteen bytes: out of line, so that a lookup of
// a shorter name saves no registers for the loop.
[[gnu::noinline]] bool same_long_bytes(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i + 8 < n; i += 8)
    if (load64(a + i) != load64(b + i)) return false;
  return load64(a + n - 8) == load64(b + n - 8);
}

// Whether the `n` bytes at a and at b, eight or more, are the same,
// compared by words.
bool same_bytes(const char* a, const char* b, std::size_t n) {
  if (n > 16) [[unlikely]] return same_long_bytes(a, b, n);
  return load64(a) == load64(b) && load64(a + n - 8) == load64(b + n - 8);
}

// Keeps the facts about an entry's text, of `length` bytes, that readers ask for.
void note_text(DefinitionEntry* e, std::size_t length) {
  e->text_length = length;
  e->text_has_line_end = std::memchr(e->text, '\n', e->text_length) != nullptr;
  std::size_t first = e->text[0] == ' ' ? 1 : 0;
  std::size_t digits = e->text_length - first;
  bool number = digits > 0 && digits <= 130;
  for (std::size_t i = first; number && i < e->text_length; ++i) number = e->text[i] >= '0' && e->text[i] <= '9';
  e->text_is_number = number;
}

}  // namespace

DefinitionArena::~DefinitionArena() {
  while (chunks_) {
    Chunk* next = chunks_->next;
    std::free(chunks_);
    chunks_ = next;
  }
}

void* DefinitionArena::carve(std::size_t size) {
  if (static_cast<std::size_t>(end_ - free_) < size) {
    const std::size_t room = sizeof(Chunk) + (size > kChunk / 4 ? size : kChunk - sizeof(Chunk));
    Chunk* c = static_cast<Chunk*>(std::malloc(room));
    if (!c) return nullptr;
    c->next = chunks_;
    chunks_ = c;
    char* start = reinterpret_cast<char*>(c) + sizeof(Chunk);
    if (size > kChunk / 4) return start;  // a chunk of its own: the current one keeps its room
    free_ = start;
    end_ = start + (room - sizeof(Chunk));
  }
  void* p = free_;
  free_ += size;
  return p;
}

void* DefinitionArena::take_entry(std::size_t name_length, char** name) {
  static_assert(sizeof(DefinitionEntry) % 8 == 0 && alignof(DefinitionEntry) <= 8, "entries are carved whole");
  char* p = static_cast<char*>(carve(sizeof(DefinitionEntry) + ((name_length + 8) & ~std::size_t{7})));
  if (!p) return nullptr;
  *name = p + sizeof(DefinitionEntry);
  return p;
}

char* DefinitionArena::take_text(std::size_t size, uint8_t* block) {
  uint8_t k = 0;
  while (block_size(k) < size) ++k;
  if (k >= kClasses) return nullptr;  // longer than any text
  *block = k;
  if (char* spare = spare_[k]) {
    std::memcpy(&spare_[k], spare, sizeof(char*));
    return spare;
  }
  return static_cast<char*>(carve(block_size(k)));
}

void DefinitionArena::give_back(char* text, uint8_t block) {
  std::memcpy(text, &spare_[block], sizeof(char*));
  spare_[block] = text;
}

DefinitionTable::~DefinitionTable() {
  for (const Slot& s : index_)
    if (s.entry) reinterpret_cast<DefinitionEntry*>(s.entry & ~uintptr_t{7})->~DefinitionEntry();
}

DefinitionEntry* DefinitionTable::find_entry(const char* name) const {
  return find_entry(name, std::strlen(name));
}

uint32_t DefinitionTable::hash_bytes(const char* name, std::size_t length) {
  // The length and the first and last four bytes: names of a source often
  // share a stem and differ at the end, and long names cost no more. Each
  // half goes through a 64-bit product, whose high half every bit of it
  // reaches: the index takes the hash's low bits, and names that differ in
  // one byte, wherever it is, must not crowd one place.
  uint32_t head = 0, tail = 0;
  if (length >= 4) {
    head = load32(name);
    tail = load32(name + length - 4);
  } else {
    for (std::size_t i = 0; i < length; ++i) head = head << 8 | static_cast<unsigned char>(name[i]);
    tail = head;
  }
  const uint64_t a = uint64_t{head ^ static_cast<uint32_t>(length)} * 0x9e3779b97f4a7c15u;
  const uint64_t b = uint64_t{tail} * 0xc2b2ae3d27d4eb4fu;
  return static_cast<uint32_t>((a ^ b) >> 32);
}

const DefinitionTable::Slot DefinitionTable::kNoSlot{};

uint64_t DefinitionTable::print_of(const char* name, std::size_t length) {
  if (length - 4 < 4) [[likely]]
    return load32(name) | uint64_t{load32(name + length - 4)} << 32;
  if (length >= 8) {
    const uint64_t tail = load64(name + length - 8);
    return (load64(name) ^ (tail << 29 | tail >> 35)) | 1;
  }
  if (length == 0) return 0;
  const auto byte = [&](std::size_t i) { return uint64_t{static_cast<unsigned char>(name[i])}; };
  return byte(0) | byte(length / 2) << 8 | byte(length - 1) << 16;
}

DefinitionEntry* DefinitionTable::probe(const char* name, std::size_t length) const {
  const uint64_t print = print_of(name, length);
  if (length >= 8) {
    for (std::size_t i = (home_of(print, length) >> shift_) & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.print == print && (s.entry & 7) == 0) {
        // The print only sorts: the bytes tell. (No empty place's print, 0,
        // is a long name's.)
        DefinitionEntry* e = reinterpret_cast<DefinitionEntry*>(s.entry);
        if (e->name_length == length && same_bytes(e->name, name, length)) return e;
      } else if (!s.entry) {
        return nullptr;
      }
    }
  }
  for (std::size_t i = (home_of(print, length) >> shift_) & mask_;; i = (i + 1) & mask_) {
    const Slot& s = slots_[i];
    // 0 bytes match no tag but a long name's, whose length differs.
    if (s.print == print && (s.entry & 7) == length && length) return reinterpret_cast<DefinitionEntry*>(s.entry - length);
    if (!s.entry) return nullptr;
  }
}

namespace {

// Puts `slot` into the first free place of `index` from `home` on (a place
// the size of the index wraps).
template <typename Slot>
void place(std::vector<Slot>& index, const Slot& slot, std::size_t home) {
  const std::size_t mask = index.size() - 1;
  std::size_t i = home & mask;
  while (index[i].entry) i = (i + 1) & mask;
  index[i] = slot;
}

}  // namespace

void DefinitionTable::index_entry(DefinitionEntry* e, std::size_t length) {
  if (2 * (entries_ + 1) > index_.size()) {
    std::vector<Slot> grown(index_.empty() ? 64 : 2 * index_.size());  // may throw: the index stays whole
    const int shift = 64 - std::countr_zero(grown.size());
    for (const Slot& s : index_) {
      if (!s.entry) continue;
      const std::size_t n = reinterpret_cast<const DefinitionEntry*>(s.entry & ~uintptr_t{7})->name_length;
      place(grown, s, home_of(s.print, n) >> shift);
    }
    index_.swap(grown);
    slots_ = index_.data();
    mask_ = index_.size() - 1;
    shift_ = shift;
  }
  assert(reinterpret_cast<uintptr_t>(e) % 8 == 0);
  const uint64_t print = print_of(e->name, length);
  place(index_, Slot{print, reinterpret_cast<uintptr_t>(e) + length_tag(length)}, home_of(print, length) >> shift_);
  ++entries_;
}

DefinitionEntry* DefinitionTable::install_definition(const char* name, const char* text) {
  return install_definition(name, std::strlen(name), text, std::strlen(text));
}

DefinitionEntry* DefinitionTable::install_definition(const char* name, std::size_t length, const char* text,
                                                     std::size_t text_length) {
  DefinitionEntry* e = find_entry(name, length);
  if (e) {
    if (text_length + 1 > DefinitionArena::block_size(e->text_block)) {
      // The new text's block is taken before the old one goes, so a failed
      // one keeps the old text.
      uint8_t block = 0;
      char* copy = arena_.take_text(text_length + 1, &block);
      if (!copy) return nullptr;
      arena_.give_back(e->text, e->text_block);
      e->text = copy;
      e->text_block = block;
    }
    std::memmove(e->text, text, text_length);
    e->text[text_length] = 0;
    note_text(e, text_length);
    if (watch_) watch_->changed(*e, length, false);
    return e;
  }
  char* name_copy = nullptr;
  void* room = arena_.take_entry(length, &name_copy);
  if (!room) return nullptr;
  uint8_t block = 0;
  char* text_copy = arena_.take_text(text_length + 1, &block);
  if (!text_copy) return nullptr;  // the entry's room stays carved, unused
  bool indexed = false;
  e = new (room) DefinitionEntry;
  if (!watch_ || watch_->make_room(next_id_)) {
    e->name = name_copy;
    e->name_length = static_cast<uint32_t>(length);
    std::memcpy(name_copy, name, length);
    name_copy[length] = 0;
    try {
      index_entry(e, length);
      indexed = true;
    } catch (const std::bad_alloc&) {  // no room for the index: the name stays undefined
    }
  }
  if (!indexed) {
    arena_.give_back(text_copy, block);
    e->~DefinitionEntry();
    return nullptr;
  }
  std::memcpy(text_copy, text, text_length);
  text_copy[text_length] = 0;
  e->text = text_copy;
  e->text_block = block;
  entered_[static_cast<unsigned char>(name[0])] |= length_bit(length);
  if (name[0] >= 'a' && name[0] <= 'z' && !(length == 6 && std::memcmp(name, "define", 6) == 0))
    lower_case_names_ = true;
  note_text(e, text_length);
  e->id = next_id_++;
  if (watch_) watch_->changed(*e, length, true);
  return e;
}

}  // namespace ratfor
