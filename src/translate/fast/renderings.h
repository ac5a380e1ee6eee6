// The fast path's own state: the renderings it keeps of defined names'
// texts, one per entry of the definition table (by the entry's id), and
// what tells when one may no longer hold. A rendering holds while the texts
// it was read from keep theirs and no word of them becomes a name. So each
// kept rendering is noted with the entries whose texts it read inside its
// own (its dependents there), and with the words of those texts (a table
// by hash, which may take a word for one it watches, never the other way
// round): a new text for an entry drops its own rendering and those of its
// dependents, a new name those that watch it, and each rendering dropped
// those of its own dependents, no others; so a rendering may copy another
// kept one in place of reading its text, noted as a dependent of that
// entry alone, and goes whenever that one goes. Where more depend
// on an entry than are noted, every rendering that read texts inside its
// own is dropped at once (they have a generation of their own); where more
// watch a word, every rendering. The definition table tells it of each
// change.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "input/definitions.h"

namespace ratfor::fast {

/// A rendering of a replacement text: the characters it made on the line,
/// and what must hold at a use for them to be copied again. 32 bytes: most
/// texts render short, and a slot of that size is found by a shift of the
/// entry's id and copied in two moves; a longer rendering is not kept, and
/// its text is read again at each use.
struct TextRendering {
  static constexpr int kSize = 20;  ///< the longest rendering kept
  // No member has a default of its own: the slots are taken by thousands
  // at once, and each is set (its generation 0) only when its entry comes.
  uint32_t generation;    ///< the generation it was made in; 0 for none
  uint8_t length;
  uint8_t follows;        ///< what the bytes after a use must be for it to hold
  int8_t depth;           ///< the parenthesis count it adds
  int8_t lowest;          ///< the lowest that count comes to on the way, 0 or less
  uint8_t expansions;     ///< the texts read for it, nested ones among them
  bool in_statement;      ///< made where tokens are read twice, which holds in a condition too
  static constexpr uint8_t kUnasked = 2;
  /// Whether its first token reads again alike after a continuation token
  /// (1) or not (0): kUnasked until a use after one first asks.
  uint8_t rereads;
  /// With texts read inside its own (`expansions` above 1): the generation
  /// of such renderings it was made in.
  uint8_t nested_generation;
  char bytes[kSize];      ///< the rendering, `length` bytes of it
};

static_assert(sizeof(TextRendering) == 32, "a rendering's slot is found by a shift");

/// The renderings that depend on something (an entry's text, a word), while
/// they hold: noted when they are kept, dropped with it when it changes.
template <uint32_t N>
struct Notes {
  static constexpr uint32_t kMax = N;  ///< more than these, and a change drops more than they
  // No member has a default of its own: the tables of notes are taken by
  // thousands at once, and a generation 0 makes the others void.
  uint32_t generation;                 ///< the generation the notes were made in; others are void
  uint32_t count;                      ///< notes made, kMax + 1 once they overflowed
  uint32_t ids[kMax];                  ///< the entries whose renderings depend, the first `count` set
};

/// The renderings that read an entry's text inside their own.
using Dependents = Notes<14>;
static_assert(sizeof(Dependents) == 64, "an entry's dependents fill a cache line");
static_assert(std::is_trivially_default_constructible_v<TextRendering> &&
                  std::is_trivially_default_constructible_v<Dependents>,
              "a table of slots is taken unset");

/// The kept renderings, by definition entry.
class Renderings final : public DefinitionWatch {
 public:
  Renderings() : words_(kFirstWordSlots) {}
  /// The rendering slot of `e`; holds() says whether it holds.
  TextRendering& of(const DefinitionEntry& e) { return kept_[e.id]; }
  /// Whether the rendering `r` holds: it was made in this generation, and
  /// when it read texts inside its own, in this one of those.
  bool holds(const TextRendering& r) const {
    return r.generation == generation_ && (r.expansions <= 1 || r.nested_generation == nested_generation_);
  }
  /// Marks `r`, just made, as made now.
  void made(TextRendering& r) {
    r.generation = generation_;
    r.nested_generation = nested_generation_;
    starts_[static_cast<std::size_t>(&r - kept_.get())] = kStartsUnasked;
  }
  /// Whether the rendering of `e`, while it holds, begins a statement as
  /// its name would (begin_with_kept_text): kStartsUnasked until asked,
  /// then 0 for no, or 1 plus the blanks it skips. What is asked of it
  /// holds with the rendering.
  static constexpr uint8_t kStartsUnasked = 3;
  uint8_t& starts(const DefinitionEntry& e) { return starts_[e.id]; }
  /// Watches the `length` bytes at `name` as a name for the rendering of
  /// `user`, kept now (a word of a text it was made from, whether that is
  /// defined or not): entered as a new name, it drops that rendering.
  void watch(const char* name, std::size_t length, const DefinitionEntry& user);
  /// Notes that the rendering of `user`, kept now, read the text of `used`
  /// inside its own.
  void depends(const DefinitionEntry& used, const DefinitionEntry& user) {
    note(dependents_[used.id], user.id);
  }
  /// Makes room for the rendering of the entry numbered `id`.
  bool make_room(uint32_t id) override;
  /// The table has entered `e` or given it a new text: its own rendering
  /// goes, and those that read its text or watch its name; every one goes
  /// when more of them depend on it than are noted.
  void changed(const DefinitionEntry& e, std::size_t name_length, bool entered) override;
  /// The text read last onto a line of its own (copy_text): the bytes it
  /// wrote, and those bytes when they are few enough for a rendering kept.
  uint8_t apart_length = 0;
  char apart[TextRendering::kSize];

 private:
  /// A watched word: the hash of its name and the renderings that watch
  /// it, found by that hash among a few slots from its own (home()) on; when they
  /// are all taken by other words, the table grows, and at its largest the
  /// word shares its own slot with the word there (`mixed`), and any new
  /// name that comes to that slot drops both.
  struct WatchedWord {
    WatchedWord() { users.generation = 0; }  // not zeroed whole: the ids are void
    uint32_t hash = 0;
    uint32_t mixed = 0;
    Notes<6> users;
  };
  static constexpr std::size_t kFirstWordSlots = 1024;  ///< doubled while more than half are taken
  static constexpr std::size_t kMostWordSlots = 32768;
  static constexpr std::size_t kProbes = 8;
  static constexpr std::size_t kFilterBits = 65536;

  /// The slot a word of hash `h` is looked for from: the top bits of its
  /// product with an odd constant, as names that share a stem often have
  /// hashes that differ in a few low bits.
  std::size_t home(uint32_t h) const {
    return (h * 0x9e3779b1u) >> (32 - std::countr_zero(words_.size()));
  }
  /// The bit of ever_watched_ for a word of hash `h`: the top bits of
  /// another product than home()'s.
  static std::size_t filter_bit(uint32_t h) {
    static_assert(kFilterBits == uint64_t{1} << 16, "a bit is the high half of a 32-bit product");
    return (h * 0x85ebca6bu) >> 16;
  }
  /// Notes `id` in `d`, made void first when it is of an older generation.
  template <uint32_t N>
  void note(Notes<N>& d, uint32_t id) {
    if (d.generation != generation_) {
      d.generation = generation_;
      d.count = 0;
    }
    for (uint32_t k = 0; k < d.count && k < N; ++k)
      if (d.ids[k] == id) return;
    if (d.count < N)
      d.ids[d.count++] = id;
    else
      d.count = N + 1;
  }
  /// Drops the renderings noted in `d`, every one when it overflowed, and
  /// empties it; and with each, those that read its text inside their own
  /// (drop_dependents).
  template <uint32_t N>
  void drop(Notes<N>& d) {
    if (d.generation != generation_) return;
    d.generation = 0;
    if (d.count > N) {
      next_generation();
      return;
    }
    for (uint32_t k = 0; k < d.count; ++k) {
      TextRendering& r = kept_[d.ids[k]];
      if (r.generation != generation_) continue;
      r.generation = 0;
      if (dependents_[d.ids[k]].generation == generation_) drop_dependents(d.ids[k]);
    }
  }
  /// Drops the renderings that read the text of the entry numbered `id`
  /// inside their own, whose rendering has just been dropped, and theirs in
  /// turn: one may have copied that rendering in place of the text, and
  /// then depends on what it depended on.
  void drop_dependents(uint32_t id);
  /// make_room where the tables must grow, or more than one slot be set.
  [[gnu::noinline]] bool take_room(uint32_t id);
  /// Moves to the next generation, which drops every rendering kept.
  void next_generation();
  /// Drops every rendering that read texts inside its own.
  void next_nested_generation();
  /// Where a word of hash `h` is watched: its slot, or null when `words_`
  /// must grow first (more than half taken, or no slot free for it).
  WatchedWord* slot_for(uint32_t h);
  /// Doubles `words_`, the words watched kept; false when it cannot.
  bool grow_words();

  /// Slots enough for `kFirstSlots` entries are taken at once, and none
  /// is written before its entry comes: the memory of those never written
  /// stays untouched. Past them the tables double.
  static constexpr std::size_t kFirstSlots = 65536;
  /// `size` slots of `T`, unset, the first `old` of `from` copied to them;
  /// null when memory runs out.
  template <typename T>
  static std::unique_ptr<T[]> grown(const T* from, std::size_t old, std::size_t size);

  std::unique_ptr<TextRendering[]> kept_;  ///< by entry id, one for each entry of the table
  std::unique_ptr<Dependents[]> dependents_;  ///< by entry id, beside kept_
  std::unique_ptr<uint8_t[]> starts_;         ///< by entry id, beside kept_: starts()
  std::size_t slots_ = 0;     ///< of kept_ and of dependents_ set, one for each entry so far
  std::size_t capacity_ = 0;  ///< of kept_ and of dependents_ taken
  std::vector<WatchedWord> words_;  ///< the watched words, by hash; a power of two of them
  std::size_t words_taken_ = 0;     ///< slots of words_ taken in this generation
  /// A bit for the hash of each word ever watched, never cleared: a new
  /// name whose bit is clear is watched by none, and its change looks no
  /// further (most names entered are no word of a kept rendering).
  uint64_t ever_watched_[kFilterBits / 64] = {};
  uint32_t generation_ = 1;
  uint8_t nested_generation_ = 1;
};

}  // namespace ratfor::fast
