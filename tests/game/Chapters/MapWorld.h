#pragma once
// The run world (RunWorld.h) with the chapter map on it: the next-day and start-combat buttons on
// the adventure panel, the day log (templates tests/data/game/levels/templates/log, texts from
// tests/data/game/levels/i18n) and the boss banner, each at its own place on the screen so that
// the buttons are pressed by pointer taps routed by the UI.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectReader.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Views/DayEventsLogView.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/AdventurePanel.h"
#include "tests/e2e/Taps.h"
#include "tests/game/RunWorld.h"

namespace MapWorld {

class Fixture : public RunWorld::Fixture {
 protected:
  // Boots the run world (again, over the same saves) and builds the map on it.
  void BootMap() {
    Boot();
    ASSERT_TRUE(engine::Localization::Get().Load(RunWorld::LevelsRoot()));
    engine::Transform* panel = Game::MenuManager::GetPanel<Game::AdventurePanel>()->transform();
    engine::Transform* ui = Game::MenuManager::instance->transform();
    Place(R"({"name": "NextDayButton", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [-300, 0], "sizeDelta": [200, 100]}},
      {"type": "CanvasGroup"}, {"type": "Image"}, {"type": "Button"},
      {"type": "NextDayButton", "fields": {"inactiveTime": 1, "timeCounter": {"component": "nextFill"}}}],
      "children": [{"name": "Counter", "components": [{"type": "Image", "id": "nextFill", "fields": {"raycastTarget": false}}]}]})",
          panel);
    Place(R"({"name": "StartCombatButton", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [300, 0], "sizeDelta": [200, 100]}},
      {"type": "CanvasGroup"}, {"type": "StartCombatButton", "fields": {"inactiveTime": 1}}],
      "children": [{"name": "FightButton", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
        {"type": "Image"}, {"type": "Button"}, {"type": "ButtonAnimation"}]}]})",
          panel);
    log = Place(R"({"name": "Log", "components": [{"type": "DayEventsLogView", "fields": {
      "_logParent": {"object": "entries"},
      "_neutralLogPrefab": {"template": "TestNeutralLog"}, "_combatLogPrefab": {"template": "TestCombatLog"},
      "_passiveLogPrefab": {"template": "TestPassiveLog"}, "_choiceLogPrefab": {"template": "TestChoiceLog"},
      "_combatRewardLogPrefab": {"template": "TestRewardLog"}, "_choiceRewardLogPrefab": {"template": "TestRewardLog"},
      "_dayMarkerLogPrefab": {"template": "TestDayMarker"},
      "_winTypeViews": [{"winType": "none", "view": {"object": "flashNone"}}, {"winType": "bigwin", "view": {"object": "flashBig"}},
                        {"winType": "badluck", "view": {"object": "flashBad"}}]}}],
      "children": [{"name": "Entries", "id": "entries"}, {"name": "FlashNone", "id": "flashNone"},
                   {"name": "FlashBig", "id": "flashBig"}, {"name": "FlashBad", "id": "flashBad"}]})",
                ui)
              ->GetComponent<Game::DayEventsLogView>();
    Place(
        R"({"name": "Banner", "components": [{"type": "BossFightAnnouncement", "fields": {"view": {"object": "bannerView"}, "showTime": 2}}],
      "children": [{"name": "BannerView", "id": "bannerView"}]})",
        ui);
    Place(
        R"({"name": "DayLabel", "components": [{"type": "Text"}, {"type": "DayLabel", "fields": {"textFormat": "test_day"}}]})",
        panel);
    h().Step();
  }

  engine::GameObject* Place(std::string_view json, engine::Transform* parent) {
    auto tree = engine::LoadObjectTree(json, "map object");
    EXPECT_NE(tree, nullptr) << json;
    return tree ? engine::GameObject::Place(std::move(tree), parent, nullptr) : nullptr;
  }

  // Whether the named map button is shown (its overlay group visible and taking the pointer).
  static bool Shown(const std::string& name) {
    engine::GameObject* o = e2e::FindActive(name);
    auto* group = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
    return group && group->alpha == 1 && group->blocksRaycasts;
  }

  // The texts of every log entry, one line per entry ("a | b" for an entry of several texts).
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log->spawnedLogs()) {
      if (!entry || entry->IsDestroying()) continue;
      std::string line;
      for (const engine::Text* t : entry->GetComponentsInChildren<engine::Text>()) {
        line += (line.empty() ? "" : " | ") + t->text;
      }
      lines.push_back(line);
    }
    return lines;
  }

  Game::DayEventsLogView* log = nullptr;
};

}  // namespace MapWorld
