// AudioSource: one-shots, Play/Stop/loop, what the backend hears, and refusals.
#include <functional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace audiotest {
namespace {

using Names = std::vector<std::string>;

TEST_F(AudioTest, OneShotsOverlapEachOtherAndThePlayVoice) {
  auto* s = Source();
  s->volume = 0.8f;
  s->clip = &bed;
  s->loop = true;
  s->Play();
  s->PlayOneShot(&click, 0.5f);
  s->PlayOneShot(&click);
  s->PlayOneShot(&chime, 2.0f);  // louder than full scale is clamped

  // played() is the history of every start, in order, while Playing() names just the voices still
  // sounding. The two agree here because no time has passed since the first start.
  const auto& played = record().played();
  ASSERT_EQ(played.size(), 4u);
  Names names;
  for (auto& p : played) names.push_back(p.clip);
  EXPECT_EQ(names, (Names{"Bed", "Click", "Click", "Chime"}));
  // A one-shot's own scale is multiplied by the source's volume: 0.8 * 0.5 = 0.4, then 0.8 * 1 =
  // 0.8, and 0.8 * 2 = 1.6, which is cut to 1.
  EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(played[2].volume, 0.8f);
  EXPECT_FLOAT_EQ(played[3].volume, 1.0f);
  EXPECT_TRUE(played[0].loop);
  // The source's loop flag is set, yet it applies to the Play voice alone; a one-shot that
  // inherited it would never end.
  EXPECT_FALSE(played[1].loop || played[2].loop || played[3].loop);
  EXPECT_EQ(played[1].time, engine::Time::unscaledTimeAsDouble());
  EXPECT_EQ(record().Playing(), (Names{"Bed", "Click", "Click", "Chime"}));

  h.StepSeconds(0.15f);  // the clicks (0.1 s) are over, the chime (0.5 s) and the bed are not
  EXPECT_EQ(record().Playing(), (Names{"Bed", "Chime"}));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(h.errors() + h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

// isPlaying speaks for the voice started by Play. A one-shot sounds in the backend without
// changing the answer.
TEST_F(AudioTest, OneShotsLeaveIsPlayingAlone) {
  auto* s = Source();
  s->PlayOneShot(&chime);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(record().Playing(), Names{"Chime"});
}

TEST_F(AudioTest, PlayRestartsFromTheStart) {
  auto* s = Source();
  s->clip = &chime;  // 0.5 s
  s->Play();
  h.StepSeconds(0.3f);
  // Taken right before the second Play with no step between them, so the recorded start time can
  // be compared exactly.
  double restart = engine::Time::unscaledTimeAsDouble();
  s->Play();

  ASSERT_EQ(record().played().size(), 2u);
  EXPECT_EQ(record().played()[1].time, restart);
  EXPECT_EQ(record().Playing(), Names{"Chime"}) << "the first voice was not stopped";

  h.StepSeconds(0.3f);  // 0.6 s after the first start: only a restarted clip still plays
  EXPECT_TRUE(s->isPlaying());
  // Now 0.3 + 0.25 = 0.55 s after the restart, past the clip's 0.5 s, so the second voice has run
  // out by itself.
  h.StepSeconds(0.25f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(record().Playing().empty());
}

TEST_F(AudioTest, StopEndsTheSourcesVoicesOnly) {
  auto* s = Source();
  auto* other = Source("Other");
  s->clip = &bed;
  s->loop = true;
  s->Play();
  s->PlayOneShot(&chime);
  other->PlayOneShot(&click);

  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // Stop also ends the one-shot that the same source started, not just its Play voice. The click
  // belongs to the other source and is still sounding, since no time has been stepped.
  EXPECT_EQ(record().Playing(), Names{"Click"});
  s->Stop();  // nothing left to stop: harmless and quiet
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning) + h.errors(), 0) << h.LogText();
}

// One second is four lengths of the 0.25 s bed, so a single play is long over by then and only a
// loop can still be running.
struct LoopCase {
  bool loop;
  bool playingAfterOneSecond;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter in its output, in place of a dump of bytes.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << (c.loop ? "looping" : "one-shot"); }

class AudioLoop : public AudioTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(AudioLoop, IsPlayingFollowsTheBackend) {
  auto* s = Source();
  s->clip = &bed;  // 0.25 s
  s->loop = GetParam().loop;
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(record().played().at(0).loop, GetParam().loop);
  h.StepSeconds(1.0f);
  EXPECT_EQ(s->isPlaying(), GetParam().playingAfterOneSecond);
  // Asks the backend about the same voice, so that the source's answer cannot drift from what is
  // really sounding.
  EXPECT_EQ(engine::Audio::Get().backend().IsPlaying(record().played()[0].voice), GetParam().playingAfterOneSecond);
  s->loop = !GetParam().loop;  // read at Play only
  EXPECT_EQ(s->isPlaying(), GetParam().playingAfterOneSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLoop, ::testing::Values(LoopCase{true, true}, LoopCase{false, false}),
                         [](const auto& test) { return test.param.loop ? "Looping" : "OneShot"; });

// One way to silence a source that is playing. `act` runs while both a looping voice and a
// one-shot are sounding, and must leave neither of them.
struct SilenceCase {
  const char* name;
  std::function<void(engine::AudioSource&)> act;
};

void PrintTo(const SilenceCase& c, std::ostream* os) { *os << c.name; }

class AudioSilenced : public AudioTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(AudioSilenced, SourceStopsEverythingItPlays) {
  auto* s = Source();
  s->clip = &bed;
  s->loop = true;
  s->Play();
  s->PlayOneShot(&chime);
  GetParam().act(*s);
  h.Step();
  // The bed loops, so it cannot have run out during the step: an empty list means the source ended
  // its voices.
  EXPECT_TRUE(record().Playing().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSilenced,
    ::testing::Values(SilenceCase{"Deactivated", [](engine::AudioSource& s) { s.gameObject()->SetActive(false); }},
                      SilenceCase{"ParentDeactivated",
                                  [](engine::AudioSource& s) {
                                    // The source's own object stays set active here. The silence
                                    // has to come down from the parent, which is attached while
                                    // still active and then switched off.
                                    auto* parent = engine::GameObject::Create("Parent");
                                    s.transform()->SetParent(parent->transform());
                                    parent->SetActive(false);
                                  }},
                      SilenceCase{"Disabled", [](engine::AudioSource& s) { s.SetEnabled(false); }},
                      SilenceCase{"Destroyed",
                                  [](engine::AudioSource& s) { engine::Object::Destroy(s.gameObject()); }}),
    [](const auto& test) { return test.param.name; });

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  auto* o = h.Create("Music");
  // Switched off before the component is added, so that enabling happens after clip, loop and
  // playOnAwake are set. On an active object the source would be enabled with these fields still
  // at their defaults.
  o->SetActive(false);
  auto* s = o->AddComponent<engine::AudioSource>();
  s->clip = &bed;
  s->loop = true;
  s->playOnAwake = true;

  o->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  o->SetActive(false);
  EXPECT_TRUE(record().Playing().empty());
  o->SetActive(true);
  // Two starts are recorded but one bed sounds: deactivation ended the first voice, and
  // reactivation began a new one instead of resuming it.
  EXPECT_EQ(record().played().size(), 2u);
  EXPECT_EQ(record().Playing(), Names{"Bed"});
}

TEST_F(AudioTest, MuteAndVolumeReachRunningVoices) {
  auto* s = Source();
  s->clip = &bed;
  s->loop = true;
  s->Play();
  s->PlayOneShot(&chime, 0.5f);
  // The handles are kept from the start records, where the bed is entry 0 and the chime entry 1,
  // so that later checks can follow these two voices through volume changes.
  engine::VoiceHandle bedVoice = record().played()[0].voice, chimeVoice = record().played()[1].voice;

  s->mute = true;
  // Changes to mute and volume are plain field writes; running voices are checked after a step,
  // which carries the new values to the backend.
  h.Step();
  EXPECT_EQ(record().VolumeOf(bedVoice), 0.0f);
  EXPECT_EQ(record().VolumeOf(chimeVoice), 0.0f);
  EXPECT_TRUE(s->isPlaying()) << "a muted source plays on, silently";
  s->PlayOneShot(&click);
  // A voice begun while muted starts at volume 0 straight away, with no step needed, so nothing is
  // heard before the next frame.
  EXPECT_EQ(record().played().back().volume, 0.0f);

  s->mute = false;
  s->volume = 0.5f;
  h.Step();
  EXPECT_FLOAT_EQ(record().VolumeOf(bedVoice), 0.5f);
  // The one-shot's scale of 0.5 outlives the mute and is applied to the new source volume: 0.5 *
  // 0.5 = 0.25. The Play voice has no scale of its own and gets the plain 0.5.
  EXPECT_FLOAT_EQ(record().VolumeOf(chimeVoice), 0.25f);
}

// A request that the source must turn down. `act` is also given a playable clip, for the cases
// where the clip is not the reason for the refusal.
struct RefusalCase {
  const char* name;
  std::function<void(engine::AudioSource&, engine::AudioClip&)> act;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AudioRefused : public AudioTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AudioRefused, LogsOneWarningAndPlaysNothing) {
  // "Speaker" is the default name that Source() gives its object, so the warning has to say which
  // object refused.
  h.ExpectLog(engine::LogLevel::Warning, "on 'Speaker'");
  auto* s = Source();
  GetParam().act(*s, chime);
  EXPECT_TRUE(record().played().empty());
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "Speaker"), 1) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioRefused,
    ::testing::Values(RefusalCase{"PlayWithoutClip", [](engine::AudioSource& s, engine::AudioClip&) { s.Play(); }},
                      RefusalCase{"OneShotWithoutClip",
                                  [](engine::AudioSource& s, engine::AudioClip&) { s.PlayOneShot(nullptr); }},
                      RefusalCase{"PlayWhileDisabled",
                                  [](engine::AudioSource& s, engine::AudioClip& c) {
                                    // The clip is set first, so that being disabled is the one
                                    // reason left for the refusal.
                                    s.clip = &c;
                                    s.SetEnabled(false);
                                    s.Play();
                                  }},
                      RefusalCase{"OneShotWhileInactive",
                                  [](engine::AudioSource& s, engine::AudioClip& c) {
                                    s.gameObject()->SetActive(false);
                                    s.PlayOneShot(&c);
                                  }}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace audiotest
