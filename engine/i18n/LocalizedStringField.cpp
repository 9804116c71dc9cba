// The field kind of LocalizedString (declared in LocalizedString.h).
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/i18n/LocalizedString.h"

namespace engine {

void FieldTraits<LocalizedString>::Read(const Json& in, LocalizedString& out, ReadContext& context) {
  // The type is tested first because get<std::string>() throws on JSON of another type.
  if (!in.is_string()) {
    context.Error(fmt::format("expected a translation term (a string), got {}", JsonDescribe(in)));
    return;
  }
  out.term = in.get<std::string>();
}

// Mirrors Read: the bare term is the whole JSON value, so a written field loads back equal.
void FieldTraits<LocalizedString>::Write(const LocalizedString& value, Json& out, WriteContext&) { out = value.term; }

}  // namespace engine
