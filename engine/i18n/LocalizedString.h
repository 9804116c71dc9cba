#pragma once
// engine::LocalizedString — a reference to a translation term, as authored in content.
// It holds the term only; the text is looked up at each use, so it follows language changes.
//
// As a field (engine/data) its JSON form is the term as a string: `"chapterName": "chapter_1"`.
// Anything else is a load error and the field keeps its value.
#include <string>

#include "engine/data/FieldTraits.h"

namespace engine {

struct LocalizedString {
  std::string term;

  // The term's text in the current language of the current runtime's Localization (the term
  // itself, logged once, when missing; see Localization::Translate).
  std::string ToString() const;

  bool operator==(const LocalizedString&) const = default;
};

template <>
struct FieldTraits<LocalizedString> {
  static constexpr FieldKind kind = FieldKind::Custom;
  static void Read(const Json& in, LocalizedString& out, ReadContext& context);
  static void Write(const LocalizedString& value, Json& out, WriteContext& context);
};

}  // namespace engine
