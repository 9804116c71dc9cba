#pragma once
// ENGINE_CHECK — how the engine meets misuse of its API: it never succeeds silently and never
// crashes a release build.
//
//   ENGINE_CHECK(object != nullptr, "Join: no listener object");          // in a void function
//   ENGINE_CHECK_V(tree != nullptr, nullptr, "Place: no object tree");   // returns the value
//
// When the condition is false: one error line naming the place and the condition
// ("engine/core/Event.h:52: check 'object' failed: Join: no listener object"), then, in debug
// builds, a trap into the debugger — unless traps are switched off (the test harness does, so
// tests can exercise the soft failure) — and the function returns (the value, for _V). The
// message takes fmt's "{}" arguments.
#include <fmt/format.h>

#include <string>

namespace engine {

class Check {
 public:
  // Logs the failure and traps where traps are on. Called by the macros.
  static void Failed(const char* file, int line, const char* condition, const std::string& message);

  // Debug builds trap on a failed check unless this is false; release builds never trap.
  static void SetTrap(bool trap);
  static bool trap();
};

}  // namespace engine

#define ENGINE_CHECK_V(condition, value, ...)                                              \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      ::engine::Check::Failed(__FILE__, __LINE__, #condition, ::fmt::format(__VA_ARGS__)); \
      return value;                                                                        \
    }                                                                                      \
  } while (false)

#define ENGINE_CHECK(condition, ...) ENGINE_CHECK_V(condition, , __VA_ARGS__)
