#pragma once
// Game::TutorialManager — the tutorials' manager object (a Singleton<T> with no members of its
// own); the tutorials themselves live in their levels (LevelTutorial).
#include "game/Utils/Singleton.h"

namespace Game {

class TutorialManager : public Singleton<TutorialManager> {};

}  // namespace Game
