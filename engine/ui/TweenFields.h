#pragma once
// Content forms of the tween module's enums, for the Describe of any component or asset that
// holds them (include this header there): Ease by its name ("Linear", "OutBack"... see
// engine/tween/Ease.h), LoopType "Restart" / "Yoyo". (The tween module does not stand on the
// data module, so the forms live with the first user that does.)
#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

template <>
struct engine::EnumTraits<engine::Ease> {
  static const ::engine::EnumNames& Names() {
    static const ::engine::EnumNames names = [] {
      std::string spelled;
      std::vector<long long> values;
      for (int i = 0; i < ::engine::kEaseCount; ++i) {
        if (i) spelled += ", ";
        spelled += ::engine::ToString(static_cast<::engine::Ease>(i));
        values.push_back(i);
      }
      return ::engine::EnumNames(spelled, values);
    }();
    return names;
  }
};

ENGINE_ENUM(engine::LoopType, Restart, Yoyo);
