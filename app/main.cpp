// gemroad: parses the command line and runs the engine's main loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/backend/loop/MainLoop.h"

namespace {

// When the process began (near enough: before main), for the start-up log lines.
const auto kLaunched = std::chrono::steady_clock::now();

// The developer's config editor scene: reachable by --config-editor (or --scene) in every build
// but a release build.
constexpr std::string_view kConfigEditorScene = "ConfigEditor";

// --fast: a headless frame steps a quarter second of game time.
constexpr int kFastFramesPerSecond = 4;

// Goes to stdout for --help and to stderr after an unknown option or a missing value. The text is
// kept by hand, so a new branch in main needs its line here too.
constexpr const char* kUsage = R"(usage: gemroad [options]
  --headless           run without a window (nothing is drawn unless --screenshot is given)
  --fast               with --headless: frames of a quarter second, run as fast as they can
                       (a fight's turn plays in a few frames; for tools and tests)
  --frames N           quit after N frames
  --screenshot FILE    write the last frame to FILE (PNG), then quit (after 3 frames
                       unless --frames says otherwise)
  --data-dir DIR       keep saves in DIR (default: ~/.local/share/gemroad)
  --content DIR        read content from DIR (default: $GQ_CONTENT_DIR, else the build's content)
  --platform NAME      pretend to run on desktop, android or ios
  --renderer NAME      draw the window with SDL's software renderer (software, the default)
                       or the first hardware renderer (accelerated)
  --scene NAME         start with scene NAME instead of the project's first scene
  --config-editor      open the developer's config editor (not in release builds)
  --help               show this text
)";

// Accepts digits only, so a sign, a space or a suffix fails, as does empty text. On failure `out`
// keeps its old value. "12" goes through v = 1, then v = 12; "0" is accepted, and the caller
// decides whether zero makes sense.
bool ParseCount(std::string_view text, long long& out) {
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    // The size test comes before the multiplication: v is at most 10^12 here, so v * 10 + 9 stays
    // near 10^13, well inside a long long.
    if (c < '0' || c > '9' || v > 1'000'000'000'000LL) return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

// Usage errors return 2 before the loop starts; otherwise the process exits with what RunMainLoop
// returns. When an option is repeated, the last one wins.
int main(int argc, char** argv) {
  engine::MainLoopOptions options;
  options.launched = kLaunched;
  const char* env = std::getenv("GQ_CONTENT_DIR");
  // An empty variable counts as unset. This runs before the options are read, so --content
  // overrides both sources.
  options.contentDir = env && *env ? env : GQ_CONTENT_DIR;
  bool fast = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the argument after the current option, whatever it looks like, and moves `i` onto it
    // so the loop's own ++i steps past it. Call it once per option.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        // `i` has not moved yet, so argv[i] still names the option that lacks its value.
        std::fprintf(stderr, "gemroad: %s needs %s\n%s", argv[i], what, kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      // Returns at once, so arguments after --help are never looked at.
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fast") {
      fast = true;
    } else if (arg == "--frames") {
      const char* v = value("a number of frames");
      // Zero is refused because the screenshot default further down reads a count of 0 as "none
      // given".
      if (!ParseCount(v, options.frames) || options.frames == 0) {
        std::fprintf(stderr, "gemroad: --frames needs a positive whole number, got '%s'\n", v);
        return 2;
      }
    } else if (arg == "--screenshot") {
      options.screenshot = value("a file name");
    } else if (arg == "--data-dir") {
      options.dataDir = value("a folder");
    } else if (arg == "--content") {
      options.contentDir = value("a folder");
    } else if (arg == "--platform") {
      options.platform = value("desktop, android or ios");
    } else if (arg == "--renderer") {
      const std::string_view v = value("software or accelerated");
      if (v == "software") {
        options.renderer = engine::SdlBackend::Renderer::Software;
      } else if (v == "accelerated") {
        options.renderer = engine::SdlBackend::Renderer::Accelerated;
      } else {
        std::fprintf(stderr, "gemroad: --renderer needs software or accelerated, got '%.*s'\n",
                     static_cast<int>(v.size()), v.data());
        return 2;
      }
    } else if (arg == "--scene") {
      options.scene = value("a scene name");
    } else if (arg == "--config-editor") {
      // Writes the same field as --scene, so one check after the loop covers both ways of asking
      // for the editor.
      options.scene = kConfigEditorScene;
    } else {
      std::fprintf(stderr, "gemroad: unknown option '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  // Tested once all arguments are read, so --fast may come before or after --headless. Four frames
  // per second gives the quarter-second step.
  if (fast) {
    if (!options.headless) {
      std::fputs("gemroad: --fast runs only with --headless (a window keeps real time)\n", stderr);
      return 2;
    }
    options.frameRate = kFastFramesPerSecond;
  }
#ifndef GQ_DEVELOPER_TOOLS
  if (options.scene == kConfigEditorScene) {
    std::fputs("gemroad: the config editor is a developer tool and is left out of release builds\n", stderr);
    return 2;
  }
#endif
  // A screenshot without a frame count takes the first few frames (scene load, Start, a frame drawn).
  if (!options.screenshot.empty() && options.frames == 0) options.frames = 3;
  return engine::RunMainLoop(options);
}
