#pragma once
// Game::WavesLabel — the arena's wave counter in the fight interface: "n/L", the wave's number
// counted from 1 over the number of scripted waves (random waves count on past L: 12/10).
//
// When enabled it takes the Text on its own object, follows EnemiesManager::WaveSpawned and shows
// at once the wave the enemies manager last spawned (0 before any), so a label enabled after the
// wave arrived still shows it. Each wave heard in arena mode: the label's running tweens are
// completed, its scale punched by punchForce on all axes over punchTime (10 vibrations,
// elasticity 1), and the text set. Outside arena mode the text never changes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Managers/EnemiesManager.h"

namespace engine {
class Text;
}

namespace Game {

class WavesLabel : public engine::Behaviour {
 public:
  float punchForce = 0.2f;
  float punchTime = 0.5f;

  static void Describe(engine::Fields<WavesLabel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnWaveSpawned(int waveId, const EnemyList& enemies);

  engine::Ref<engine::Text> _text;
};

}  // namespace Game
