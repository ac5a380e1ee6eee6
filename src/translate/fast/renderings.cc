// The fast path's kept renderings: what a change to the definition table
// drops.
#include "translate/fast/renderings.h"

#include <new>

namespace ratfor::fast {

bool Renderings::make_room(uint32_t id) {
  if (id < kept_.size()) return true;
  try {
    kept_.resize(id + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void Renderings::changed(const DefinitionEntry& e, std::size_t name_length) {
  of(e).generation = 0;
  const uint32_t h = DefinitionTable::hash_bytes(e.name, name_length);
  for (uint32_t k = 0; k < kHashes; ++k) {
    const std::size_t bit = bit_of(h, k);
    if (!(watched_[bit / 64] >> (bit % 64) & 1)) return;
  }
  std::memset(watched_, 0, sizeof watched_);
  if (++generation_ != 0) return;
  // Wrapped round: no rendering may hold in the generations that come again.
  generation_ = 1;
  for (TextRendering& r : kept_) r.generation = 0;
}

}  // namespace ratfor::fast
