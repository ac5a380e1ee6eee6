// The fast path's kept renderings: what a change to the definition table
// drops.
#include "translate/fast/renderings.h"

#include <new>

namespace ratfor::fast {

bool Renderings::make_room(uint32_t id) {
  if (id < dependents_.size()) return true;
  try {
    kept_.resize(id + 1);
    dependents_.resize(id + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void Renderings::changed(const DefinitionEntry& e, std::size_t name_length, bool entered) {
  of(e).generation = 0;
  if (!entered) {
    // A new text: what read the old one inside its own goes with it.
    Dependents& d = dependents_[e.id];
    if (d.generation != generation_) return;
    d.generation = 0;
    if (d.count > Dependents::kMax) {
      next_generation();
      return;
    }
    for (uint32_t k = 0; k < d.count; ++k) kept_[d.ids[k]].generation = 0;
    return;
  }
  // A new name: any text that held it as a word of its own reads otherwise now.
  const uint32_t h = DefinitionTable::hash_bytes(e.name, name_length);
  for (uint32_t k = 0; k < kHashes; ++k) {
    const std::size_t bit = bit_of(h, k);
    if (!(watched_[bit / 64] >> (bit % 64) & 1)) return;
  }
  next_generation();
}

void Renderings::next_generation() {
  std::memset(watched_, 0, sizeof watched_);
  if (++generation_ != 0) return;
  // Wrapped round: no rendering or note may hold in the generations that come again.
  generation_ = 1;
  for (TextRendering& r : kept_) r.generation = 0;
  for (Dependents& d : dependents_) d.generation = 0;
}

}  // namespace ratfor::fast
