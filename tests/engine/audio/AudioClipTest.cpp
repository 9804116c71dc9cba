// Clip files: loading once, lengths, and clips that cannot be loaded.
#include <string>

#include "AudioFixture.h"

namespace audiotest {
namespace {

TEST_F(AudioTest, LoadReadsTheLengthOfAWavFile) {
  // Length stays at zero until Load reads the file; Load returns a non-zero value on success and 0
  // on failure.
  EXPECT_EQ(click.length, 0.0f);
  EXPECT_NE(engine::Audio::Get().Load(click), 0);
  EXPECT_FLOAT_EQ(click.length, 0.1f);
}

TEST_F(AudioTest, OggClipOfUnknownLengthPlaysUntilStopped) {
  { std::ofstream(root_ / "sounds/theme.ogg", std::ios::binary) << "OggS and then some"; }
  engine::AudioClip theme;
  Prepare(theme, "Theme", "sounds/theme.ogg");
  auto* s = Source();
  s->clip = &theme;
  s->Play();
  h.StepSeconds(5.0f);
  // With the length still 0 there is no known end, so five seconds of frames must not end
  // playback; only Stop does.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(theme.length, 0.0f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

struct BadClip {
  const char* name;
  std::string path;  // "<root>" stands for the scratch content folder
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const BadClip& c, std::ostream* os) { *os << c.name; }

class AudioBadClip : public AudioTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(AudioBadClip, LogsOnceAndPlaysNothing) {
  h.ExpectLog(engine::LogLevel::Error, GetParam().reason);
  { std::ofstream(root_ / "sounds/notes.txt") << "not a sound"; }
  std::string path = GetParam().path;
  // Dropping the six characters of "<root>" turns "<root>/sounds/click.wav" into the scratch
  // folder's path plus "/sounds/click.wav". The folder belongs to the running fixture, so the case
  // table can't hold the absolute path itself.
  if (path.rfind("<root>", 0) == 0) path = root_.string() + path.substr(6);
  engine::AudioClip bad;
  Prepare(bad, "Broken", path);

  auto* s = Source();
  s->clip = &bad;
  // Five attempts follow, by three routes and across a frame step, yet the counts below allow one
  // error in all: a failed clip must not log again on each use.
  s->Play();
  s->Play();
  s->PlayOneShot(&bad);
  EXPECT_EQ(engine::Audio::Get().Load(bad), 0);
  h.Step();
  s->PlayOneShot(&bad);

  EXPECT_TRUE(record().played().empty());
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(h.errors(), 1) << h.LogText();
  // As the total is one, this count and the next prove that the same message holds both the clip's
  // name and the reason.
  EXPECT_EQ(h.errors("Broken"), 1) << h.LogText();
  EXPECT_EQ(h.errors(GetParam().reason), 1) << h.LogText();

  s->PlayOneShot(&click);  // good clips still play
  EXPECT_EQ(record().played().size(), 1u);
}

// In ClimbsOut the first ".." returns to the content root and the second leaves it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioBadClip,
    ::testing::Values(BadClip{"MissingFile", "sounds/missing.wav", "missing.wav"},
                      BadClip{"NotAudio", "sounds/notes.txt", "neither a WAV nor an OGG"},
                      BadClip{"NoPath", "", "relative to the content root"},
                      BadClip{"AbsolutePath", "<root>/sounds/click.wav", "relative to the content root"},
                      BadClip{"ClimbsOut", "sounds/../../click.wav", "relative to the content root"}),
    [](const auto& test) { return test.param.name; });

// Every shipped clip (scripts/make-sounds) is a WAV file the engine can load.
TEST_F(AudioTest, ShippedClipsLoad) {
  fs::path content = GQ_CONTENT_DIR;
  engine::Content::SetRoot(content);
  int count = 0;
  for (const auto& entry : fs::directory_iterator(content / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    ++count;
    engine::AudioClip clip;
    Prepare(clip, entry.path().stem().string(), "sounds/" + entry.path().filename().string());
    EXPECT_NE(engine::Audio::Get().Load(clip), 0) << clip.path;
    EXPECT_GT(clip.length, 0.0f) << clip.path;
    EXPECT_LE(clip.length, 5.0f) << clip.path;
  }
  // Without this, a folder with no WAV files would pass with nothing checked.
  EXPECT_GT(count, 0);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
}  // namespace audiotest
