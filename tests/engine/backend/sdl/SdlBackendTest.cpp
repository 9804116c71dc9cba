#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct Rgba {
  int r, g, b, a;
};

// The pixel at (x, y) counted from the top-left corner of the image.
Rgba At(SDL_Surface* s, int x, int y) {
  Uint32 px = 0;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool Near(Rgba p, int r, int g, int b, int tolerance = 12) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

std::string Describe(Rgba p) { return fmt::format("({}, {}, {})", p.r, p.g, p.b); }

std::string OutputPath(const char* name) { return (std::filesystem::path(GQ_BUILD_DIR) / name).string(); }

// The shipped content without the game's assets, whose types an engine-only test does not know: a
// folder of links to the shipped files, one per test process (the caller removes it).
std::filesystem::path EngineContent() {
  namespace fs = std::filesystem;
  const fs::path shipped = GQ_CONTENT_DIR;
  const fs::path root = fs::path(GQ_BUILD_DIR) / ("engine-content-" + std::to_string(getpid()));
  fs::remove_all(root);
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = entry.path().lexically_relative(shipped);
    if (relative.string().starts_with("assets/game/")) continue;
    fs::create_directories((root / relative).parent_path());
    fs::create_symlink(entry.path(), root / relative);
  }
  return root;
}

struct SdlScreens : ::testing::Test {
  Harness h;
  SdlBackend backend{SdlBackend::Mode::Offscreen};

  void SetUp() override {
    ASSERT_TRUE(backend.Open({}));
    RenderSystem::Get().SetBackend(&backend);
  }
  void TearDown() override {
    RenderSystem::Get().SetBackend(nullptr);
    if (!previousRoot_.empty()) Content::SetRoot(previousRoot_);
    if (!engineContent_.empty()) std::filesystem::remove_all(engineContent_);
  }

  // Places the shipped demo scene in the harness's scene (the content root stays on the shipped
  // content, less the game's assets, until the test ends) and plays 10 frames of it.
  ::testing::AssertionResult PlaceDemoScene() {
    previousRoot_ = Content::root();
    engineContent_ = EngineContent();
    Content::SetRoot(engineContent_);
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!ReadSceneFile("EngineDemo", roots)) return ::testing::AssertionFailure() << h.LogText();
    for (auto& root : roots) GameObject::Place(std::move(root), nullptr, h.scene());
    h.Step(10);
    return ::testing::AssertionSuccess();
  }

  // Saves the frame, reads the PNG back and returns it (caller frees).
  SDL_Surface* Shoot(const char* file) {
    std::string path = OutputPath(file);
    EXPECT_TRUE(backend.SaveScreenshot(path)) << h.LogText();
    SDL_Surface* png = IMG_Load(path.c_str());
    EXPECT_NE(png, nullptr) << IMG_GetError();
    return png;
  }

 private:
  std::filesystem::path previousRoot_;
  std::filesystem::path engineContent_;
};

}  // namespace

TEST_F(SdlScreens, ShapesImagesLinesAndTextLandWhereTheCameraPutsThem) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  auto* cam = h.Create("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 8;  // 16 units high: 60 px per unit
  cam->backgroundColor = Color(0.1f, 0.2f, 0.3f);

  Sprite box, disc, png;
  box.shape.kind = ShapeKind::Box;
  box.color = Color::red();
  box.size = {2, 2};
  disc.shape.kind = ShapeKind::Circle;
  disc.size = {2, 2};
  png.file = "sprites/block.png";  // 64 x 32 px of (40, 200, 90)
  png.pixelsPerUnit = 32;
  std::filesystem::path previous = Content::root();
  Content::SetRoot(GQ_TEST_DATA_DIR "/render");

  auto* left = h.Create("Left")->AddComponent<SpriteRenderer>();
  left->sprite = &box;
  left->transform()->SetPosition({-2, 4, 0});
  auto* right = h.Create("Right")->AddComponent<SpriteRenderer>();
  right->sprite = &disc;
  right->color = Color(0, 0, 1, 0.5f);  // half-transparent blue over the background
  right->transform()->SetPosition({2, 4, 0});
  auto* image = h.Create("Image")->AddComponent<SpriteRenderer>();
  image->sprite = &png;
  image->transform()->SetPosition({0, -4, 0});
  auto* line = h.Create("Line")->AddComponent<LineRenderer>();
  line->positions = {{-4, 0, 0}, {4, 0, 0}};
  line->width = 0.5f;
  line->color = Color::white();
  auto* text = h.Create("Text")->AddComponent<WorldText>();
  text->text = "Tiếng Việt";
  text->fontSize = 1;
  text->color = Color::yellow();
  text->transform()->SetPosition({0, -1.5f, 0});
  h.Step(2);

  SDL_Surface* shot = Shoot("sdl_backend_shapes.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  // World (x, y) is pixel (270 + 60x, 480 - 60y) from the top-left corner.
  EXPECT_TRUE(Near(At(shot, 10, 10), 26, 51, 77)) << Describe(At(shot, 10, 10));       // background
  EXPECT_TRUE(Near(At(shot, 150, 240), 255, 0, 0)) << Describe(At(shot, 150, 240));    // box at (-2, 4)
  EXPECT_TRUE(Near(At(shot, 390, 240), 13, 25, 166)) << Describe(At(shot, 390, 240));  // blended disc
  EXPECT_TRUE(Near(At(shot, 390 + 55, 240 - 55), 26, 51, 77)) << "outside the disc's rim";
  EXPECT_TRUE(Near(At(shot, 270, 480), 255, 255, 255)) << Describe(At(shot, 270, 480));  // the line
  EXPECT_TRUE(Near(At(shot, 270, 720), 40, 200, 90)) << Describe(At(shot, 270, 720));    // the PNG
  // The text: yellow pixels around (0, -1.5) and none far from it.
  int yellow = 0;
  for (int y = 540; y < 600; ++y)
    for (int x = 150; x < 390; ++x) yellow += Near(At(shot, x, y), 255, 235, 4, 40);
  EXPECT_GT(yellow, 150);
  SDL_FreeSurface(shot);
  Content::SetRoot(previous);
}

TEST_F(SdlScreens, TheDemoSceneRendersSomethingOfEachKind) {
  ASSERT_TRUE(PlaceDemoScene());
  SDL_Surface* shot = Shoot("engine_demo.png");
  ASSERT_NE(shot, nullptr);

  // Not blank: many distinct colours, and the demo's marked colours where the scene puts them.
  std::set<Uint32> colours;
  for (int y = 0; y < shot->h; y += 4)
    for (int x = 0; x < shot->w; x += 4) {
      Rgba p = At(shot, x, y);
      colours.insert(static_cast<Uint32>(p.r << 16 | p.g << 8 | p.b));
    }
  EXPECT_GT(colours.size(), 50u);
  EXPECT_TRUE(Near(At(shot, 4, 480), 24, 28, 44)) << "background " << Describe(At(shot, 4, 480));
  // The shipped content also holds the game's assets, whose types an engine test does not link.
  EXPECT_EQ(h.errors() - h.errors("unknown asset type"), 0) << h.LogText();
  SDL_FreeSurface(shot);
}

// The game in a real window under a virtual X server: it plays the demo scene for a few frames
// and writes a screenshot (kept as build/<preset>/window_demo.png), whose still shapes show the
// colours the offscreen renderer draws at the same places.
TEST_F(SdlScreens, TheGameWindowUnderXvfbShowsTheDemoScenesShapesWhereTheyStand) {
#if !defined(GQ_GEMROAD) || !defined(GQ_XVFB_RUN)
  GTEST_SKIP() << "built without the game or xvfb-run (or with the sanitizers)";
#else
  const std::string png = OutputPath("window_demo.png");
  std::filesystem::remove(png);
  const std::string command =
      fmt::format("'{}' -a '{}' --scene EngineDemo --frames 20 --screenshot '{}' --data-dir '{}'", GQ_XVFB_RUN,
                  GQ_GEMROAD, png, OutputPath("window-test-data"));
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  SDL_Surface* window = IMG_Load(png.c_str());
  ASSERT_NE(window, nullptr) << IMG_GetError();

  ASSERT_TRUE(PlaceDemoScene());
  SDL_Surface* offscreen = Shoot("engine_demo_reference.png");
  ASSERT_NE(offscreen, nullptr);
  ASSERT_EQ(window->w, offscreen->w);
  ASSERT_EQ(window->h, offscreen->h);

  const Rgba background = At(offscreen, 4, 480);
  int shapes = 0;
  for (auto& root : h.scene()->roots()) {
    if (root->name() != "Shapes") continue;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
      Transform* shape = root->transform()->GetChild(i);
      // Five points across the shape (a ring's centre is empty).
      int drawn = 0;
      for (float dx : {-0.55f, -0.3f, 0.0f, 0.3f, 0.55f}) {
        const Vector3 offset{dx, 0, 0};
        const Vector3 p = Camera::main()->WorldToScreenPoint(shape->position() + offset);
        const int x = static_cast<int>(p.x), y = window->h - 1 - static_cast<int>(p.y);
        const Rgba expected = At(offscreen, x, y), seen = At(window, x, y);
        drawn += !Near(expected, background.r, background.g, background.b);
        EXPECT_TRUE(Near(seen, expected.r, expected.g, expected.b))
            << shape->name() << ": " << Describe(seen) << " in the window, " << Describe(expected) << " offscreen";
      }
      EXPECT_GE(drawn, 2) << shape->name() << " is drawn";
      ++shapes;
    }
  }
  EXPECT_EQ(shapes, 8);
  EXPECT_TRUE(Near(At(window, 4, 480), background.r, background.g, background.b)) << "background";
  SDL_FreeSurface(window);
  SDL_FreeSurface(offscreen);
#endif
}

// The developer's config editor in a real window: its rows of inputs on the dark window panel.
TEST_F(SdlScreens, TheConfigEditorInAWindowShowsItsRowsOfInputs) {
#if !defined(GQ_GEMROAD) || !defined(GQ_XVFB_RUN)
  GTEST_SKIP() << "built without the game or xvfb-run (or with the sanitizers)";
#else
  const std::string png = OutputPath("window_config_editor.png");
  std::filesystem::remove(png);
  const std::string command = fmt::format("'{}' -a '{}' --config-editor --frames 20 --screenshot '{}' --data-dir '{}'",
                                          GQ_XVFB_RUN, GQ_GEMROAD, png, OutputPath("window-config-editor-data"));
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  SDL_Surface* window = IMG_Load(png.c_str());
  ASSERT_NE(window, nullptr) << IMG_GetError();
  // The first rows' inputs (light) stand at the right of the panel (dark), one under the other.
  for (int y : {130, 176, 222}) EXPECT_TRUE(Near(At(window, 505, y), 0xF2, 0xF2, 0xF2)) << Describe(At(window, 505, y));
  EXPECT_TRUE(Near(At(window, 14, 300), 0x26, 0x2D, 0x4A)) << Describe(At(window, 14, 300));
  SDL_FreeSurface(window);
#endif
}

// The shipped game booted in a real window to its main menu, with 70 coins saved: the coin
// balance in the top-left corner, and the evolution tree's violet button with its red dot (70
// coins buy the first upgrade).
TEST_F(SdlScreens, TheMainMenuInAWindowShowsTheCoinBalanceAndTheEvolutionTab) {
#if !defined(GQ_GEMROAD) || !defined(GQ_XVFB_RUN)
  GTEST_SKIP() << "built without the game or xvfb-run (or with the sanitizers)";
#else
  const std::string png = OutputPath("window_main_menu.png");
  const std::filesystem::path data = OutputPath("window-main-menu-data");
  std::filesystem::remove(png);
  std::filesystem::remove_all(data);
  PreferenceStore::OpenFile(data / "prefs.db")->SetInt("currencyAmount_Coins", 70);
  const std::string command = fmt::format("'{}' -a '{}' --frames 150 --screenshot '{}' --data-dir '{}'", GQ_XVFB_RUN,
                                          GQ_GEMROAD, png, data.string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  SDL_Surface* window = IMG_Load(png.c_str());
  ASSERT_NE(window, nullptr) << IMG_GetError();
  EXPECT_TRUE(Near(At(window, 40, 50), 0xF5, 0xC5, 0x42)) << "the coin " << Describe(At(window, 40, 50));
  EXPECT_TRUE(Near(At(window, 160, 50), 0x2E, 0x35, 0x50)) << "the balance's plate " << Describe(At(window, 160, 50));
  EXPECT_TRUE(Near(At(window, 165, 868), 0x3A, 0x42, 0x66)) << "the evolution tab " << Describe(At(window, 165, 868));
  EXPECT_TRUE(Near(At(window, 250, 870), 0xE5, 0x48, 0x4D))
      << "its notification dot " << Describe(At(window, 250, 870));
  EXPECT_TRUE(Near(At(window, 75, 900), 0xF5, 0xC5, 0x42))
      << "the selected campaign tab " << Describe(At(window, 75, 900));
  SDL_FreeSurface(window);
#endif
}

TEST(SdlWindow, OpensPollsAndPresentsWithoutADisplay) {
  // The dummy video driver stands in for a display: the window path runs in CI without X.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "SDL backend: no hardware renderer");
  SdlBackend backend(SdlBackend::Mode::Window);
  BackendOptions options;
  options.width = 300;
  options.height = 400;
  ASSERT_TRUE(backend.Open(options)) << h.LogText();
  EXPECT_EQ(Screen::width(), 300);
  EXPECT_EQ(Screen::height(), 400);
  RenderSystem::Get().SetBackend(&backend);
  h.Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::green();
  h.Step(2);
  std::string path = OutputPath("sdl_window.png");
  ASSERT_TRUE(backend.SaveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_TRUE(Near(At(png, 150, 200), 0, 255, 0));
  SDL_FreeSurface(png);
  RenderSystem::Get().SetBackend(nullptr);
  backend.Close();
  unsetenv("SDL_VIDEODRIVER");
}

// A window on SDL's dummy video driver, which stands in for a display in CI.
struct DummyWindow {
  DummyWindow() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~DummyWindow() {
    if (RenderSystem::Get().backend() == &backend) RenderSystem::Get().SetBackend(nullptr);
    backend.Close();
    unsetenv("SDL_VIDEODRIVER");
  }
  Harness h;
  SdlBackend backend{SdlBackend::Mode::Window};
};

TEST(SdlWindow, PresentsOnlyAPictureThatChanged) {
  DummyWindow w;
  ASSERT_TRUE(w.backend.Open(BackendOptions{})) << w.h.LogText();
  RenderSystem::Get().SetBackend(&w.backend);
  Camera* camera = w.h.Create("Camera")->AddComponent<Camera>();
  camera->backgroundColor = Color::green();
  w.h.Step();
  ASSERT_EQ(w.backend.presentCount(), 1) << "the first frame is drawn";
  w.h.Step(2);  // showing the window may ask for it to be drawn again
  const long long settled = w.backend.presentCount();
  w.h.Step(3);
  EXPECT_EQ(w.backend.presentCount(), settled) << "the same picture is not drawn again";
  camera->backgroundColor = Color::red();
  w.h.Step();
  EXPECT_EQ(w.backend.presentCount(), settled + 1) << "a changed picture is drawn";
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  w.h.Step();
  EXPECT_EQ(w.backend.presentCount(), settled + 2) << "a window that lost its pixels is drawn again";
}

// The software renderer draws again only what changed, into the window's own pixels: after each
// change, and after the window is resized, they are the whole picture, as a painter drawing the
// whole list into a surface of the window's size draws it.
TEST(SdlWindow, TheWindowShowsTheWholePictureAfterPartialRedrawsAndAResize) {
  DummyWindow w;
  ASSERT_TRUE(w.backend.Open(BackendOptions{})) << w.h.LogText();
  auto list = [](float x, Color colour) {
    DrawList l;
    l.width = 540;
    l.height = 960;
    Shape box;
    l.AddShape(DrawSpace::Screen, {}, {0, 0, 540, 960}, box, Color(0.1f, 0.2f, 0.3f));
    Shape circle;
    circle.kind = ShapeKind::Circle;
    l.AddShape(DrawSpace::Screen, {}, {x, 300, 120, 120}, circle, colour);
    l.AddShape(DrawSpace::Screen, {}, {100, 350, 300, 60}, box, Color(1, 1, 1, 0.5f));
    l.Sort();
    return l;
  };
  // The window's pixels differing from a whole drawing of `l` (RGB only: the window may have no alpha).
  auto differing = [&w](const DrawList& l) {
    SDL_Surface* shown = SDL_GetWindowSurface(w.backend.window());
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(whole);
    {
      SdlPainter painter(r);
      painter.Paint(l);
    }
    SDL_RenderFlush(r);
    int n = 0;
    for (int y = 0; y < shown->h; ++y)
      for (int x = 0; x < shown->w; ++x) {
        const Uint32 a = static_cast<const Uint32*>(shown->pixels)[y * shown->pitch / 4 + x];
        const Uint32 b = static_cast<const Uint32*>(whole->pixels)[y * whole->pitch / 4 + x];
        n += (a & 0xffffff) != (b & 0xffffff);
      }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(whole);
    return n;
  };
  const DrawList frames[] = {list(50, Color::red()), list(80, Color::red()), list(80, Color::yellow()),
                             list(300, Color(0, 1, 0, 0.6f))};
  for (const DrawList& frame : frames) {
    w.backend.PollEvents();
    w.backend.Present(frame);
    EXPECT_EQ(differing(frame), 0);
  }
  SDL_SetWindowSize(w.backend.window(), 300, 500);
  w.backend.PollEvents();
  w.backend.Present(frames[3]);
  EXPECT_EQ(SDL_GetWindowSurface(w.backend.window())->w, 300);
  EXPECT_EQ(differing(frames[3]), 0) << "the resized window is drawn whole";
}

TEST(SdlWindow, WakeEndsAWaitForEventsFromAnotherThread) {
  DummyWindow w;
  ASSERT_TRUE(w.backend.Open(BackendOptions{})) << w.h.LogText();
  w.backend.PollEvents();  // whatever opening the window queued
  std::thread waker([&w] { w.backend.Wake(); });
  w.backend.WaitForEvent(-1);  // returns once the wake is queued (this test hangs if it never is)
  waker.join();
  w.backend.PollEvents();
}
