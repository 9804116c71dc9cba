/*
 * Writes one error line for the exception in flight. Call it only inside a catch block: the bare
 * throw ends the process when nothing is being handled.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void LogCallbackException(const char* what, const Object* who) noexcept {
  try {
    std::string type = "unknown exception";
    std::string message;
    if (const std::type_info* t = abi::__cxa_current_exception_type()) type = DemangledName(t->name());
    try {
      // Rethrowing recovers the object for what(); a thrown int leaves the message empty, but its
      // type is still logged.
      throw;
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
    std::string where = who ? DemangledName(typeid(*who).name()) + " '" + who->name() + "'" : std::string("engine");
    Log::Error("{} of {}: {}: {}", what, where, type, message);
  } catch (...) {
    // Logging itself failed (out of memory); nothing sensible is left to do.
  }
}

}  // namespace engine
