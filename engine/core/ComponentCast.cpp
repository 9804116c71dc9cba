/*
 * Inserts into the memo by linear probing, rehashing old entries through the same method.
 */
#include "engine/core/ComponentCast.h"

namespace engine {

void CastMemo::Remember(const std::type_info* type, std::ptrdiff_t offset) {
  // A ninth key in 16 slots doubles them, (8 + 1) * 2 = 18 > 16; free slots end probes.
  if ((used_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot& s : old) {
      if (s.type) Remember(s.type, s.offset);
    }
  }
  std::size_t i = Home(type);
  while (slots_[i].type && slots_[i].type != type) i = (i + 1) & (slots_.size() - 1);
  if (!slots_[i].type) ++used_;
  slots_[i] = {type, offset};
}

}  // namespace engine
