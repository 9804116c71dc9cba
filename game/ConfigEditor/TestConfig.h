#pragma once
// Game::TestConfig — a sample asset for the config editor; ConfigEditorTestBall moves by it.
#include <string>

#include "engine/core/Vector.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class TestConfig : public engine::Asset {
 public:
  bool enableMove = true;
  int moveSpeed = 2;  // world units per second
  engine::Vector3 targetPosition;
  int testInt = 0;
  std::string testString;
  engine::Vector2 testVector2;

  static void Describe(engine::Fields<TestConfig> f) {
    f.Add("enableMove", &TestConfig::enableMove);
    f.Add("moveSpeed", &TestConfig::moveSpeed);
    f.Add("targetPosition", &TestConfig::targetPosition);
    f.Add("testInt", &TestConfig::testInt);
    f.Add("testString", &TestConfig::testString);
    f.Add("testVector2", &TestConfig::testVector2);
  }
};

}  // namespace Game
