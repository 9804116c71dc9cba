// Clips and sources as content: an AudioClip asset file and an AudioSource read by its fields.
#include <nlohmann/json.hpp>

#include <fstream>

#include "AudioFixture.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Fields.h"
#include "engine/data/ReadContext.h"

namespace audiotest {
namespace {

TEST_F(AudioTest, ClipAssetFromContentPlaysThroughASourceReadFromJson) {
  fs::create_directories(root_ / "assets");
  std::ofstream(root_ / "assets/Chime.json") << R"({"type": "AudioClip", "name": "Ding", "path": "sounds/chime.wav"})";

  auto* clip = engine::Assets::Get<engine::AudioClip>("Ding");
  ASSERT_NE(clip, nullptr) << h.LogText();
  EXPECT_EQ(clip->path, "sounds/chime.wav");

  auto* s = Source();
  engine::ReadContext context("test.json");
  auto fields =
      nlohmann::json::parse(R"({"clip": "Ding", "loop": true, "volume": 0.25, "playOnAwake": true, "mute": true})");
  engine::FieldList::Of<engine::AudioSource>().Read(s, fields, context);
  EXPECT_EQ(context.errors(), 0) << h.LogText();
  EXPECT_EQ(s->clip.get(), clip);
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->volume, 0.25f);
  EXPECT_TRUE(s->playOnAwake);
  EXPECT_TRUE(s->mute);

  // Unmuted before Play, because a muted source starts its voice at volume 0 and the recorded 0.25
  // could not be checked.
  s->mute = false;
  s->Play();
  ASSERT_EQ(record().played().size(), 1u);
  EXPECT_EQ(record().played()[0].clip, "Ding");
  EXPECT_TRUE(record().played()[0].loop);
  EXPECT_FLOAT_EQ(record().played()[0].volume, 0.25f);
  // The length comes from the WAV data, not from the JSON, which gives none: the fixture writes
  // chime.wav with 0.5 s of samples, 4000 at 8 kHz.
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

}  // namespace
}  // namespace audiotest
