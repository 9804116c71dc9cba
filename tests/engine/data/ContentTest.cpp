// How messages name content files: relative to the root when inside it, else as given.
#include "engine/data/Content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A table of roots and files drives one test, which sets the content root and compares the label
// given to the file. Paths are built under a scratch folder that the fixture creates and removes.
// The root is shared by the whole process, so the fixture puts the previous one back. An empty
// `label` means the full path is expected unchanged, with any ".." still in it.
struct LabelCase {
  const char* name;
  std::string root;  // relative to the scratch folder; a trailing '/' is kept
  std::string file;  // the same
  std::string label;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class ContentLabel : public ::testing::TestWithParam<LabelCase> {
 protected:
  ContentLabel() : previous_(engine::Content::root()) { fs::create_directories(scratch_ / "content/scenes"); }
  ~ContentLabel() override {
    engine::Content::SetRoot(previous_);
    fs::remove_all(scratch_);
  }
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path scratch_ = fs::temp_directory_path() / ("gq-label-" + std::to_string(::getpid()));
  fs::path previous_;
};

TEST_P(ContentLabel, NamesTheFileFromTheRoot) {
  engine::Content::SetRoot(scratch_.string() + "/" + GetParam().root);
  const std::string file = scratch_.string() + "/" + GetParam().file;
  const std::string expected = GetParam().label.empty() ? fs::path(file).generic_string() : GetParam().label;
  EXPECT_EQ(engine::Content::Label(file), expected);
}

// "content2" begins with the text "content", so comparing bare prefixes would wrongly take it as
// inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentLabel,
    ::testing::Values(LabelCase{"Inside", "content", "content/scenes/Core.json", "scenes/Core.json"},
                      LabelCase{"RootWithSlash", "content/", "content/scenes/Core.json", "scenes/Core.json"},
                      LabelCase{"ThroughDotDotInside", "content", "content/scenes/../assets/a.json", "assets/a.json"},
                      LabelCase{"ThroughDotDotOutside", "content", "content/../other/a.json", ""},
                      LabelCase{"Outside", "content", "other/a.json", ""},
                      LabelCase{"SiblingWithALongerName", "content", "content2/a.json", ""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
