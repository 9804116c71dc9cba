#pragma once
// Game::ChapterConfig — the campaign content of one level: its days, in order (the index is the
// day index, 0 = first day; the count ends the run), and the translation term of the line the day
// log opens the chapter with.
//
//   {"type": "ChapterConfig", "name": "Chapter1", "startText": "chapter1_start",
//    "days": [{"random": false, "predefinedID": 0, "predefinedDay": "Ch1Intro"}, ...]}
//
// eventParsers is authoring data of the editor's table import, read by no game code.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/ChapterDayConfig.h"

namespace Game {

struct ChapterEventParser {
  std::string key;
  engine::Ref<engine::Asset> config;

  static void Describe(engine::Fields<ChapterEventParser> f) {
    f.Add("key", &ChapterEventParser::key);
    f.Add("config", &ChapterEventParser::config);
  }
};

class ChapterConfig : public engine::Asset {
 public:
  std::string startText;
  std::vector<ChapterEventParser> eventParsers;
  std::vector<ChapterDayConfig> days;

  static void Describe(engine::Fields<ChapterConfig> f);
};

}  // namespace Game
