/*
 * Converts curves to and from JSON key arrays. Reading gathers the keys in a local list and hands
 * them to the curve only if all were well formed; writing picks the two- or four-element form key
 * by key.
 */
#include "engine/data/CurveField.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/data/FieldKinds.h"

namespace engine {

void FieldTraits<AnimationCurve>::Read(const Json& in, AnimationCurve& out, ReadContext& context) {
  const char* expected = "a list of keys [time, value] or [time, value, inTangent, outTangent]";
  if (!in.is_array()) {
    context.Error(fmt::format("expected {}, got {}", expected, JsonDescribe(in)));
    return;
  }
  std::vector<Keyframe> keys;
  // One bad key rejects the whole curve, but the loop goes on so that later bad keys are reported
  // as well.
  bool ok = true;
  for (std::size_t i = 0; i < in.size(); ++i) {
    ReadContext::Scope scope(context, i);
    const Json& k = in[i];
    auto tangent = [](const Json& t) { return t.is_null() ? std::numeric_limits<float>::infinity() : t.get<float>(); };
    // The size is tested first, so k[2] and k[3] are looked at only in a key of four.
    bool shape =
        k.is_array() && (k.size() == 2 || k.size() == 4) && JsonFitsFloat(k[0]) && JsonFitsFloat(k[1]) &&
        (k.size() == 2 || ((JsonFitsFloat(k[2]) || k[2].is_null()) && (JsonFitsFloat(k[3]) || k[3].is_null())));
    if (!shape) {
      context.Error(
          fmt::format("expected a key [time, value] or [time, value, inTangent, outTangent], got {}", JsonDescribe(k)));
      ok = false;
      continue;
    }
    Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    if (k.size() == 4) {
      key.inTangent = tangent(k[2]);
      key.outTangent = tangent(k[3]);
    }
    keys.push_back(key);
  }
  if (ok) out.SetKeys(std::move(keys));
}

void FieldTraits<AnimationCurve>::Write(const AnimationCurve& value, Json& out, WriteContext&) {
  out = Json::array();
  for (const Keyframe& k : value.keys()) {
    // `key` points into `out` and stays valid because nothing is appended to `out` before the next
    // round.
    Json& key = out.emplace_back(Json::array());
    WriteFloat(k.time, key.emplace_back());
    WriteFloat(k.value, key.emplace_back());
    // Two flat tangents can be left out, as Read fills in zeros for them. Otherwise both are
    // written, an infinite one as null through WriteFloat.
    if (k.inTangent != 0 || k.outTangent != 0) {
      WriteFloat(k.inTangent, key.emplace_back());
      WriteFloat(k.outTangent, key.emplace_back());
    }
  }
}

}  // namespace engine
