#pragma once
// engine::Text — a UI label: UTF-8 `text` drawn in the RectTransform's rectangle, `fontSize`
// canvas units per line, in `color`, aligned by `alignment`; with `wrap` lines break at spaces
// to fit the width ('\n' always breaks). Text may overflow the rectangle vertically. The backend
// lays the text out and draws it (DrawList text command) with the game's font.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  TextAlign alignment;
  bool wrap = true;

  void Submit(DrawList& list, const UiDrawState& state) override;

  static void Describe(Fields<Text> f);
};

}  // namespace engine
