#pragma once
// Game::ArenaModeEnemiesPreview — the next arena wave standing in the menu, seen through the
// preview camera: the same templates (for a random wave the very draw that will be fought) with
// the same stats as in the fight.
//
// While enabled it follows ArenaWaveChanged and builds the preview at once when the arena manager
// exists. Building (whatever the index heard): nothing when the arena has no wave left (the last
// preview stays); otherwise the previous preview enemies are destroyed and each template i of
// GetWaveEnemies() is copied at the world position of _spawnPoints[i], unrotated, under this
// object, its sprites put on the lane layer of the point's local height (EnemiesManager's rule),
// and scaled by the arena's rule. Preview enemies are inert: their Health plays no hit feedback
// (muteFeedback), so rescaling them makes no sound, haptic or damage number.
// At creation a wave larger than the spawn points is reported (the extra enemies are not shown).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace Game {

class Enemy;

class ArenaModeEnemiesPreview : public engine::Behaviour {
 public:
  void OnArenaWave(int id);
  const std::vector<engine::Ref<Enemy>>& enemies() const { return _enemies; }

  static void Describe(engine::Fields<ArenaModeEnemiesPreview> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<engine::Ref<engine::Transform>> _spawnPoints;
  std::vector<engine::Ref<Enemy>> _enemies;
};

}  // namespace Game
