/*
 * Logs a failed check and, in builds without NDEBUG, raises SIGTRAP while the trap flag is on.
 */
#include "engine/core/Check.h"

#include <csignal>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {
#ifdef NDEBUG
bool trapOn = false;
#else
bool trapOn = true;
#endif
}  // namespace

void Check::Failed(const char* file, int line, const char* condition, const std::string& message) {
  // Leading relative steps are cut from the path, so "../../engine/a.h" is logged as "engine/a.h".
  std::string_view place(file);
  while (place.starts_with("../") || place.starts_with("./")) place.remove_prefix(place.find('/') + 1);
  Log::Error("{}:{}: check '{}' failed: {}", place, line, condition, message);
#ifndef NDEBUG
  if (trapOn) std::raise(SIGTRAP);
#endif
}

void Check::SetTrap(bool trap) {
#ifndef NDEBUG
  trapOn = trap;
#else
  (void)trap;
#endif
}

bool Check::trap() { return trapOn; }

}  // namespace engine
