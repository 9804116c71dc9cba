/*
 * Turns typed text into a zero-based day and jumps there on a click; SetDay only stores the
 * number, so nothing moves until the click.
 */
#include "game/Chapters/Views/TestChapterButton.h"

#include <charconv>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Chapters/Managers/ChapterManager.h"

ENGINE_REGISTER(Game::TestChapterButton);

namespace Game {

void TestChapterButton::Describe(engine::Fields<TestChapterButton> f) { f.Add("day", &TestChapterButton::day); }

void TestChapterButton::Awake() {
  _button = GetComponent<engine::Button>();
  _clicked = _button->onClick.Subscribe(this, &TestChapterButton::OnButtonClick);
}

void TestChapterButton::SetDay(std::string_view newDay) {
  int parsed = 0;
  // The end check rejects trailing characters, as in "12a"; from_chars also refuses leading spaces
  // and a plus sign.
  const auto [end, error] = std::from_chars(newDay.data(), newDay.data() + newDay.size(), parsed);
  if (error != std::errc() || end != newDay.data() + newDay.size()) return;
  // Typing "5" stores 4.
  day = parsed - 1;
}

void TestChapterButton::OnButtonClick() { ChapterManager::instance->JumpToDay(day); }

}  // namespace Game
