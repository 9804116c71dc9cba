/*
 * Binds the authored keys of a chapter to its fields; day and parser entries have their own
 * Describe.
 */
#include "game/Chapters/Config/ChapterConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ChapterConfig);

namespace Game {

void ChapterConfig::Describe(engine::Fields<ChapterConfig> f) {
  f.Add("startText", &ChapterConfig::startText);
  f.Add("eventParsers", &ChapterConfig::eventParsers);
  f.Add("days", &ChapterConfig::days);
}

}  // namespace Game
