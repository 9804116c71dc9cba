#pragma once
// Game::LevelConfig — one level of the campaign: its scene (loaded by name), the translation term
// of the chapter's visible name and the chapter's days.
//
//   {"scene": {"sceneName": "Level1"}, "chapterName": "chapter_1_name", "chapter": "Chapter1"}
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Boot/Config/SceneConfig.h"
#include "game/Chapters/Config/ChapterConfig.h"

namespace Game {

struct LevelConfig {
  SceneConfig scene;
  std::string chapterName;
  engine::Ref<ChapterConfig> chapter;

  LevelConfig() = default;
  LevelConfig(std::string sceneName, ChapterConfig* newChapter, std::string visibleName)
      : scene(std::move(sceneName)), chapterName(std::move(visibleName)), chapter(newChapter) {}

  static void Describe(engine::Fields<LevelConfig> f) {
    f.Add("scene", &LevelConfig::scene);
    f.Add("chapterName", &LevelConfig::chapterName);
    f.Add("chapter", &LevelConfig::chapter);
  }
};

}  // namespace Game
