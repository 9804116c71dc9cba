/*
 * Polls the store's health flag and mirrors it onto one object, setting it once at start and
 * afterwards only when the two disagree.
 */
#include "game/Saves/Views/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::SaveProblemNotice);

namespace Game {

void SaveProblemNotice::Describe(engine::Fields<SaveProblemNotice> f) { f.Add("_notice", &SaveProblemNotice::_notice); }

void SaveProblemNotice::Start() { Show(!DataManager::ValuesKept()); }

void SaveProblemNotice::Update() {
  const bool shown = !DataManager::ValuesKept();
  // Compares with the object's own active flag, so no separate state is kept and SetActive is not
  // called on unchanged frames.
  if (shown != _notice->activeSelf()) Show(shown);
}

void SaveProblemNotice::Show(bool shown) { _notice->SetActive(shown); }

}  // namespace Game
