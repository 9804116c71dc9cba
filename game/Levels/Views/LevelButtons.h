#pragma once
// The buttons that drive levels. Each takes the Button on its own object at creation and joins
// its click there (for as long as it lives).
//
// - NextLevelButton: `_win` ? NextLevel(MainMenu) : start Restart(MainMenu); then MainPanel is
//   shown alone.
// - RestartLevelButton: GameOver, result Failure, then start Restart(Gameplay).
// - DebugChangeLevelButton: LoadLevelNumber(absolute id + levelNumberOffset), never below 0.
// - TestFinishLevelButton: FinishLevelController Win() when `_win`, else Fail().
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
}

namespace Game {

// The shared wiring: the own Button's click calls OnClick.
class LevelButton : public engine::Behaviour {
 protected:
  void Awake() override;
  virtual void OnClick() = 0;

 private:
  void Clicked() { OnClick(); }
  engine::Ref<engine::Button> _button;
  engine::Subscription _clicked;
};

class NextLevelButton : public LevelButton {
 public:
  static void Describe(engine::Fields<NextLevelButton> f) { f.Add("_win", &NextLevelButton::_win); }

 protected:
  void OnClick() override;

 private:
  bool _win = false;
};

class RestartLevelButton : public LevelButton {
 public:
  static void Describe(engine::Fields<RestartLevelButton>) {}

 protected:
  void OnClick() override;
};

class DebugChangeLevelButton : public LevelButton {
 public:
  int levelNumberOffset = 1;
  static void Describe(engine::Fields<DebugChangeLevelButton> f) {
    f.Add("levelNumberOffset", &DebugChangeLevelButton::levelNumberOffset);
  }

 protected:
  void OnClick() override;
};

class TestFinishLevelButton : public LevelButton {
 public:
  static void Describe(engine::Fields<TestFinishLevelButton> f) { f.Add("_win", &TestFinishLevelButton::_win); }

 protected:
  void OnClick() override;

 private:
  bool _win = false;
};

}  // namespace Game
