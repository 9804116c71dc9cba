// Content the fight relies on is checked when it loads, one located error per problem, instead of
// being found missing in the middle of a turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/data/ObjectReader.h"
#include "engine/testing/Harness.h"

namespace {

// Keeps the text of the error lines in log order and drops the other levels, so a comparison with
// a full list checks the order, the count and the wording together.
std::vector<std::string> Errors(const engine::testing::Harness& h) {
  std::vector<std::string> out;
  for (auto& line : h.log()) {
    if (line.level == engine::LogLevel::Error) out.push_back(line.text);
  }
  return out;
}

// The four messages are declared before the content is set, because the errors come while it
// loads. The comparison at the end is the stricter check: it also fails on a fifth error or on a
// different order.
TEST(FightContentChecks, AssetsWithoutTheLooksOfTheFightAreReportedAtTheirFields) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Error,
              "assets/GemWithoutLooks.json: /destroyParticle: gem type 'GemWithoutLooks' has no destroyParticle; its "
              "gems are scored without it");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/GemWithoutLooks.json: /chargeParticle: gem type 'GemWithoutLooks' has no chargeParticle; its "
              "gems are scored without it");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/HeroWithoutHits.json: /chainAttack/arrowHitParticle: no arrowHitParticle: the fight shows "
              "nothing in its place");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/HeroWithoutHits.json: /dotAttack/arrowHitParticle: no arrowHitParticle: the fight shows nothing "
              "in its place");
  h.UseContent(GQ_TEST_DATA_DIR "/fight_errors");
  // Asking for the database is enough to have the assets checked: no object is built and no frame
  // runs before the log is read.
  engine::AssetDatabase::Current();
  EXPECT_EQ(Errors(h), (std::vector<std::string>{
                           "assets/GemWithoutLooks.json: /destroyParticle: gem type 'GemWithoutLooks' has no "
                           "destroyParticle; its gems are scored without it",
                           "assets/GemWithoutLooks.json: /chargeParticle: gem type 'GemWithoutLooks' has no "
                           "chargeParticle; its gems are scored without it",
                           "assets/HeroWithoutHits.json: /chainAttack/arrowHitParticle: no arrowHitParticle: the fight "
                           "shows nothing in its place",
                           "assets/HeroWithoutHits.json: /dotAttack/arrowHitParticle: no arrowHitParticle: the fight "
                           "shows nothing in its place",
                       }));
}

TEST(FightContentChecks, AnEnemiesManagerWithoutItsOffScreenPointIsReportedOnceItsReferencesAreResolved) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Error,
              "scenes/Fight.json: /children/1/components/1/fields/_outOfScreenSpawnPoint: no off-screen point to spawn "
              "enemies at; they appear at the manager's own place");
  h.UseContent(GQ_TEST_DATA_DIR "/fight_errors");
  // The manager refers to its sibling by the id "off", so the check has to wait until references
  // are resolved.
  const char* withPoint = R"({"name": "Wave", "children": [{"name": "Off", "id": "off"},
    {"name": "Enemies", "components": [{"type": "EnemiesManager", "fields": {"_outOfScreenSpawnPoint": {"object": "off"}}}]}]})";
  EXPECT_NE(engine::LoadObjectTree(withPoint, "scenes/Fight.json"), nullptr);
  // Establishes that the log is still free of errors, so the one found further down can come only
  // from the second tree.
  EXPECT_TRUE(Errors(h).empty()) << h.LogText();

  // The sibling is still named "Off" but has no id and the field is left out, so a matching name
  // does not count as a reference. Health comes first to move the manager to component index 1,
  // which the path in the message must show.
  const char* without = R"({"name": "Wave", "children": [{"name": "Off"},
    {"name": "Enemies", "components": [{"type": "Health"}, {"type": "EnemiesManager"}]}]})";
  // The problem is reported but does not stop the load: a tree still comes back.
  EXPECT_NE(engine::LoadObjectTree(without, "scenes/Fight.json"), nullptr);
  // The path reads as child 1 (Enemies), component 1 (EnemiesManager after Health), then the
  // field, which is named even though the JSON does not contain it.
  EXPECT_EQ(Errors(h), (std::vector<std::string>{
                           "scenes/Fight.json: /children/1/components/1/fields/_outOfScreenSpawnPoint: no off-screen "
                           "point to spawn enemies at; they appear at the manager's own place"}));
}

}  // namespace
