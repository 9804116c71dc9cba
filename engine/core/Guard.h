#pragma once
// The engine's callback boundary. Every call the engine makes into game code (life-cycle steps,
// routine resumes, tween and timer callbacks, UI events, event listeners raised by the engine)
// runs inside Guarded(): an exception is logged with its type, its message and what was being
// called, and the engine carries on with the next callback. A bad config ends one callback,
// never the process.
#include <exception>
#include <string>

namespace engine {

class Object;

// Logs the exception currently being handled: "<what> of <object>: <type>: <message>".
void LogCallbackException(const char* what, const Object* who) noexcept;

template <typename F>
bool Guarded(const char* what, const Object* who, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (...) {
    LogCallbackException(what, who);
    return false;
  }
}

}  // namespace engine
