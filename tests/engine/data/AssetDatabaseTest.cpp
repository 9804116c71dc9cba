// The asset database: names from files, lookups by type and name, references between assets.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Content.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/testing/Harness.h"

namespace {

using namespace datatest;
using engine::Assets;
using engine::testing::Harness;

class AssetDatabaseTest : public ::testing::Test {
 protected:
  AssetDatabaseTest() { engine::Content::SetRoot(GQ_TEST_DATA_DIR "/data_content"); }
  Harness h;
};

TEST_F(AssetDatabaseTest, AssetsAreNamedByTheirFilesAndReferToEachOther) {
  // Gold lives in assets/money/gold-file.json: its name is the file's "name".
  auto* gold = Assets::Get<Currency>("Gold");
  auto* silver = Assets::Get<Currency>("Silver");
  ASSERT_TRUE(gold && silver);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
  EXPECT_EQ(gold->startAmount, 50);
  EXPECT_EQ(Assets::Get<Currency>("Copper")->startAmount, 0);  // the member initialiser
  // Each names the other, whichever file loads first.
  EXPECT_EQ(gold->exchange.get(), silver);
  EXPECT_EQ(silver->exchange.get(), gold);
  EXPECT_EQ(gold->icon.get(), engine::Templates::Get("Gem"));
  // OnLoaded runs once every asset is read, so each sees the other's fields.
  EXPECT_EQ(gold->exchangeAmountAtLoad, silver->startAmount);
  EXPECT_EQ(silver->exchangeAmountAtLoad, gold->startAmount);

  ASSERT_EQ(gold->effects.size(), 2u);
  auto* burn = dynamic_cast<Burn*>(gold->effects[0].get());
  ASSERT_TRUE(burn);
  EXPECT_EQ(burn->power, 3);
  EXPECT_EQ(burn->seconds, 1.5f);
  auto* freeze = dynamic_cast<Freeze*>(gold->effects[1].get());
  ASSERT_TRUE(freeze);
  EXPECT_TRUE(freeze->shatter);
  EXPECT_EQ(freeze->power, 1);
}

TEST_F(AssetDatabaseTest, LookupsAreByTypeAndListInNameOrder) {
  h.ExpectLog(engine::LogLevel::Error, "no asset 'Silver' of type datatest::Badge");
  std::vector<std::string> names;
  for (Currency* c : Assets::All<Currency>()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Copper", "Gold", "Silver"}));

  // One name may be used once per type.
  auto* badge = Assets::Get<Badge>("Gold");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->title, "Golden");
  EXPECT_NE(static_cast<engine::Asset*>(badge), static_cast<engine::Asset*>(Assets::Get<Currency>("Gold")));
  EXPECT_EQ(Assets::All<engine::Asset>().size(), 4u);  // a base type finds every kind

  EXPECT_EQ(Assets::Get<Badge>("Silver"), nullptr);
  EXPECT_EQ(h.errors("no asset 'Silver' of type datatest::Badge"), 1) << h.LogText();
}

TEST_F(AssetDatabaseTest, DestroyingAnAssetLogsAndDoesNothing) {
  h.ExpectLog(engine::LogLevel::Error, "cannot destroy asset 'Gold'");
  auto* gold = Assets::Get<Currency>("Gold");
  engine::Ref<Currency> ref = gold;
  engine::Object::Destroy(gold);
  h.Step();
  EXPECT_EQ(h.errors("cannot destroy asset 'Gold'"), 1) << h.LogText();
  EXPECT_TRUE(ref);
  EXPECT_FALSE(gold->IsDestroying());
}

// A template and an asset that refer to each other resolve whichever is asked for first.
TEST(AssetAndTemplate, ReferToEachOtherInEitherOrderOfFirstUse) {
  for (const bool templateFirst : {true, false}) {
    SCOPED_TRACE(templateFirst ? "template first" : "asset first");
    Harness h;
    engine::Content::SetRoot(GQ_TEST_DATA_DIR "/data_cross");
    engine::GameObject* pile = templateFirst ? engine::Templates::Get("RubyPile") : nullptr;
    auto* ruby = Assets::Get<Currency>("Ruby");
    if (!templateFirst) pile = engine::Templates::Get("RubyPile");
    ASSERT_TRUE(ruby && pile) << h.LogText();
    EXPECT_EQ(ruby->icon.get(), pile);
    EXPECT_EQ(pile->GetComponent<Linker>()->currency.get(), ruby);
    EXPECT_EQ(h.errors(), 0) << h.LogText();
  }
}

}  // namespace
