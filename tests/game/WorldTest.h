#pragma once
// Shared pieces of the world presentation tests: the state, mode and arena managers with the
// adventure panel the mode switches, and a hero found by the hero manager.
namespace WorldTest {

constexpr const char* kManagers = R"({"name": "Managers", "components": [{"type": "GameStateManager"},
  {"type": "GameModeManager"}, {"type": "ArenaModeManager"},
  {"type": "PlayableCharactersManager", "fields": {"config": "TestHeroes"}}, {"type": "PlayerStatsManager"},
  {"type": "PlayerManager"}]})";

constexpr const char* kMenu = R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}],
  "children": [{"name": "AdventurePanel", "components": [{"type": "RectTransform"}, {"type": "AdventurePanel"}]}]})";

// A hero standing at x = -2.
constexpr const char* kHero = R"({"name": "Hero", "position": [-2, 0, 0],
  "components": [{"type": "Health"}, {"type": "Defence"}, {"type": "Player"}]})";

}  // namespace WorldTest
