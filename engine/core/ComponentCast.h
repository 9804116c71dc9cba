#pragma once
// engine::ComponentCast — the component lookups' type test: ComponentCast<T>(c) is
// dynamic_cast<T*>(c) (T itself or any type derived from it; null for null), answered from a memo
// of how the cast turned out for c's concrete class.
//
// A dynamic_cast walks the class's bases, comparing type names between shared libraries, on
// every call; a frame of a UI-heavy scene asks it thousands of times. The outcome depends on the
// concrete class alone (the offset from a class's Component part to its T part is fixed), so
// each T keeps one memo, keyed by the concrete class's type_info, and only the first lookup of
// each class pays for the dynamic_cast. Like all scene access, lookups belong to the main thread.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// Offsets remembered per concrete class: an open-addressing table, grown to stay at most half
// full.
class CastMemo {
 public:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;  // the class is not a T

  // The remembered offset for `type`, or null when it has not been asked yet.
  const std::ptrdiff_t* Find(const std::type_info* type) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(type);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.type == type) return &s.offset;
      if (!s.type) return nullptr;
    }
  }
  void Remember(const std::type_info* type, std::ptrdiff_t offset);
  std::size_t size() const { return used_; }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  std::size_t Home(const std::type_info* type) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull) &
           (slots_.size() - 1);
  }

  std::vector<Slot> slots_;  // a power of two in size
  std::size_t used_ = 0;
};

template <typename T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  // Made once and kept: components still look each other up while statics are destroyed.
  static CastMemo& memo = *new CastMemo;
  const std::type_info* type = &typeid(*c);
  char* from = reinterpret_cast<char*>(c);
  if (const std::ptrdiff_t* offset = memo.Find(type)) {
    return *offset == CastMemo::kNotA ? nullptr : reinterpret_cast<T*>(from + *offset);
  }
  T* t = dynamic_cast<T*>(c);
  memo.Remember(type, t ? reinterpret_cast<char*>(t) - from : CastMemo::kNotA);
  return t;
}

}  // namespace engine
