// The fast path's kept renderings: what a change to the definition table
// drops.
#include "translate/fast/renderings.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace ratfor::fast {

template <typename T>
std::unique_ptr<T[]> Renderings::grown(const T* from, std::size_t old, std::size_t size) {
  std::unique_ptr<T[]> to(new (std::nothrow) T[size]);
  if (to && old) std::memcpy(to.get(), from, old * sizeof(T));
  return to;
}

bool Renderings::make_room(uint32_t id) {
  if (id < slots_) return true;
  // Mostly the next entry, in room taken before.
  if (id == slots_ && id < capacity_) {
    kept_[id].generation = 0;
    dependents_[id].generation = 0;
    ++slots_;
    return true;
  }
  return take_room(id);
}

bool Renderings::take_room(uint32_t id) {
  if (id >= capacity_) {
    const std::size_t size = std::max<std::size_t>(std::size_t{id} + 1, std::max(kFirstSlots, 2 * capacity_));
    std::unique_ptr<TextRendering[]> kept = grown(kept_.get(), slots_, size);
    std::unique_ptr<Dependents[]> dependents = grown(dependents_.get(), slots_, size);
    std::unique_ptr<uint8_t[]> starts = grown(starts_.get(), slots_, size);
    if (!kept || !dependents || !starts) return false;
    kept_ = std::move(kept);
    dependents_ = std::move(dependents);
    starts_ = std::move(starts);
    capacity_ = size;
  }
  for (; slots_ <= id; ++slots_) {
    kept_[slots_].generation = 0;
    dependents_[slots_].generation = 0;
  }
  return true;
}

Renderings::WatchedWord* Renderings::slot_for(uint32_t h) {
  const std::size_t mask = words_.size() - 1;
  const std::size_t at = home(h);
  for (std::size_t k = 0; k < kProbes; ++k) {
    WatchedWord& w = words_[(at + k) & mask];
    if (w.users.generation != generation_) {
      if (2 * (words_taken_ + 1) > words_.size() && words_.size() < kMostWordSlots) return nullptr;
      ++words_taken_;
      w.hash = h;
      w.mixed = 0;
      return &w;
    }
    if (w.hash == h) return &w;
  }
  if (words_.size() < kMostWordSlots) return nullptr;
  WatchedWord& w = words_[at];
  w.mixed = 1;
  return &w;
}

bool Renderings::grow_words() {
  std::vector<WatchedWord> old;
  try {
    old.resize(2 * words_.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  old.swap(words_);
  words_taken_ = 0;
  // Each word watched goes to its place in the larger table, its notes
  // with it; a mixed one keeps its notes where its hash takes it, mixed.
  for (const WatchedWord& w : old) {
    if (w.users.generation != generation_) continue;
    WatchedWord* to = slot_for(w.hash);
    if (!to) {  // not met: the larger table is at most a quarter taken
      to = &words_[home(w.hash)];
      to->mixed = 1;
    }
    if (w.mixed) to->mixed = 1;
    if (w.users.count > w.users.kMax) {
      to->users.generation = generation_;
      to->users.count = w.users.kMax + 1;
      continue;
    }
    for (uint32_t k = 0; k < w.users.count; ++k) note(to->users, w.users.ids[k]);
  }
  return true;
}

void Renderings::watch(const char* name, std::size_t length, const DefinitionEntry& user) {
  const uint32_t h = DefinitionTable::hash_bytes(name, length);
  ever_watched_[filter_bit(h) / 64] |= uint64_t{1} << (filter_bit(h) % 64);
  WatchedWord* w = slot_for(h);
  if (!w) {
    if (!grow_words()) {
      // No room to note it: what it would be noted with goes now.
      next_generation();
    }
    w = slot_for(h);
    if (!w) {
      // Still no room: taken as mixed into its own slot.
      w = &words_[home(h)];
      w->mixed = 1;
    }
  }
  note(w->users, user.id);
}

void Renderings::changed(const DefinitionEntry& e, std::size_t name_length, bool entered) {
  of(e).generation = 0;
  if (!entered) {
    // A new text: what read the old one inside its own goes with it.
    Dependents& d = dependents_[e.id];
    if (d.generation == generation_ && d.count > Dependents::kMax) {
      d.generation = 0;
      next_nested_generation();
      return;
    }
    drop(d);
    return;
  }
  // A new name: any text that held it as a word of its own reads otherwise now.
  const uint32_t h = DefinitionTable::hash_bytes(e.name, name_length);
  if (!(ever_watched_[filter_bit(h) / 64] >> (filter_bit(h) % 64) & 1)) return;  // mostly so
  const std::size_t mask = words_.size() - 1;
  const std::size_t at = home(h);
  for (std::size_t k = 0; k < kProbes; ++k) {
    WatchedWord& w = words_[(at + k) & mask];
    if (w.users.generation == generation_ && (w.hash == h || w.mixed)) {
      const uint32_t before = generation_;
      drop(w.users);
      if (generation_ == before) --words_taken_;  // the slot is free again
    }
  }
}

void Renderings::drop_dependents(uint32_t id) {
  // A few at a time, from a list of those to go on from: a longer chain
  // drops every rendering that read texts inside its own.
  constexpr int kMost = 64;
  uint32_t pending[kMost];
  int n = 0;
  pending[n++] = id;
  while (n > 0) {
    Dependents& d = dependents_[pending[--n]];
    if (d.generation != generation_) continue;
    d.generation = 0;
    if (d.count > Dependents::kMax) {
      next_nested_generation();
      return;
    }
    for (uint32_t k = 0; k < d.count; ++k) {
      TextRendering& r = kept_[d.ids[k]];
      if (r.generation != generation_) continue;
      r.generation = 0;
      if (dependents_[d.ids[k]].generation != generation_) continue;
      if (n == kMost) {
        next_nested_generation();
        return;
      }
      pending[n++] = d.ids[k];
    }
  }
}

void Renderings::next_nested_generation() {
  if (++nested_generation_ != 0) return;
  // Wrapped round: the generations that come again may not hold.
  nested_generation_ = 1;
  next_generation();
}

void Renderings::next_generation() {
  words_taken_ = 0;
  if (++generation_ != 0) return;
  // Wrapped round: no rendering or note may hold in the generations that come again.
  generation_ = 1;
  for (std::size_t i = 0; i < slots_; ++i) kept_[i].generation = 0;
  for (std::size_t i = 0; i < slots_; ++i) dependents_[i].generation = 0;
  for (WatchedWord& w : words_) w.users.generation = 0;
}

}  // namespace ratfor::fast
