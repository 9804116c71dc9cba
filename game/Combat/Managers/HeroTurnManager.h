#pragma once
// Game::HeroTurnManager<T> — what the hero's turn managers (attack, defence, heal) share: their
// configs, the gem types whose link makes the PlayerAttack step their turn, and the plain end of
// a turn. Each manager derives as `class PlayerHealManager : public HeroTurnManager<PlayerHealManager>`.
//
// - IsMyTurn(step): the step is PlayerAttack and the link's type is one of `_gemTypes`
//   (GemInputController::LinkTypeIsOneOf). LinkIsMine() is the second half alone.
// - FinishAttacking(): waits TurnConfig::delayAfterPlayerAttacks, then TurnQueue::NextStep.
// - FinishAfter(seconds): a sequence of this manager that starts FinishAttacking `seconds` from
//   now (on this manager, if it still lives); more steps may be appended to it.
// - DescribeTurn(f, gemTypesField): the Singleton's fields, then `_playerConfig`, `_turnConfig`
//   and the gem type list under the manager's own field name.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class GemTypeConfig;
class PlayerConfig;
class TurnConfig;

// The parts that need no knowledge of the manager's type.
struct HeroTurn {
  static bool LinkIsOneOf(const std::vector<engine::Ref<GemTypeConfig>>& types);
  static engine::Routine Finish(engine::Ref<TurnConfig> turnConfig);
};

template <typename T>
class HeroTurnManager : public Singleton<T> {
 public:
  engine::Routine FinishAttacking() { return HeroTurn::Finish(_turnConfig); }

 protected:
  bool LinkIsMine() const { return HeroTurn::LinkIsOneOf(_gemTypes); }
  bool IsMyTurn(TurnStep step) const { return step == TurnStep::PlayerAttack && LinkIsMine(); }

  engine::Sequence FinishAfter(float seconds, std::string routineName) {
    engine::Ref<T> self(static_cast<T*>(this));
    return engine::Sequence::Create(this).AppendInterval(seconds).AppendCallback([self, routineName] {
      if (self) self->StartCoroutine(self->FinishAttacking(), routineName);
    });
  }

  static void DescribeTurn(engine::Fields<HeroTurnManager> f, std::string gemTypesField) {
    Singleton<T>::Describe(f);
    f.Add("_playerConfig", &HeroTurnManager::_playerConfig);
    f.Add("_turnConfig", &HeroTurnManager::_turnConfig);
    f.Add(std::move(gemTypesField), &HeroTurnManager::_gemTypes);
  }

  engine::Ref<PlayerConfig> _playerConfig;
  engine::Ref<TurnConfig> _turnConfig;
  std::vector<engine::Ref<GemTypeConfig>> _gemTypes;
};

}  // namespace Game
