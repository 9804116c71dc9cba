// Scene loading: read, build, place and wake a generated scene of 2,000 objects with three
// components each (one holding a reference to its root), then run its first frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/data/Fields.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace bench {

// Gives the second timed frame some work per object: with the generated speed 2.5 and direction
// (0, 1, 0), each Update moves it 0.0025 along y.
class Mover : public engine::Behaviour {
 public:
  float speed = 1;
  engine::Vector3 direction = engine::Vector3::right();
  // These names must match the keys ObjectJson writes under "fields"; the same holds for the other
  // two components.
  static void Describe(engine::Fields<Mover> f) {
    f.Add("speed", &Mover::speed);
    f.Add("direction", &Mover::direction);
  }

 protected:
  void Update() override { transform()->Translate(direction * speed * 0.001f); }
};

class Vitals : public engine::Behaviour {
 public:
  int maxHealth = 10;
  // The generated scene points this at the root of the object's own tree, so a root refers to
  // itself.
  engine::Ref<engine::GameObject> owner;
  static void Describe(engine::Fields<Vitals> f) {
    f.Add("maxHealth", &Vitals::maxHealth);
    f.Add("owner", &Vitals::owner);
  }

 protected:
  // Runs after the fields are read, so health starts at the file's 30 and not at the default 10.
  void Awake() override { health = maxHealth; }

 private:
  int health = 0;
};

// A plain component without frame callbacks, there to make the load read a string, a colour and a
// list.
class Label : public engine::Component {
 public:
  std::string text;
  engine::Color tint;
  std::vector<int> tags;
  static void Describe(engine::Fields<Label> f) {
    f.Add("text", &Label::text);
    f.Add("tint", &Label::tint);
    f.Add("tags", &Label::tags);
  }
};

}  // namespace bench

ENGINE_REGISTER(bench::Mover);
ENGINE_REGISTER(bench::Vitals);
ENGINE_REGISTER(bench::Label);

namespace {

constexpr int kRoots = 100, kChildrenPerRoot = 19;  // 100 + 100 * 19 = 2,000 objects

// Builds one object by joining text without escaping, so names and ids must hold no quotes or
// backslashes. `children` is a ready-made, comma-separated list; when it is empty the key is left
// out.
std::string ObjectJson(const std::string& name, const std::string& rootId, const std::string& children) {
  return "{\"name\": \"" + name + "\", \"position\": [1, 2, 0], \"components\": [" +
         "{\"type\": \"Mover\", \"fields\": {\"speed\": 2.5, \"direction\": [0, 1, 0]}}," +
         "{\"type\": \"Vitals\", \"fields\": {\"maxHealth\": 30, \"owner\": {\"object\": \"" + rootId + "\"}}}," +
         "{\"type\": \"Label\", \"fields\": {\"text\": \"" + name +
         "\", \"tint\": \"#80FF00\", \"tags\": [1, 2, 3]}}]" +
         (children.empty() ? "" : ", \"children\": [" + children + "]") + "}";
}

// A temporary content root holding project.json and scenes/Big.json, removed at exit.
struct TempContent {
  std::filesystem::path root;
  ~TempContent() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

std::filesystem::path MakeContent() {
  // Static, so the folder outlives every run of the benchmark and goes at process exit; the
  // process id keeps simultaneous runs apart.
  static TempContent temp{std::filesystem::temp_directory_path() / ("gq_bench_scene_load_" + std::to_string(getpid()))};
  const std::filesystem::path& root = temp.root;
  std::filesystem::create_directories(root / "scenes");
  // The unnamed stream closes at the end of the statement, so the file is complete before anything
  // loads it.
  std::ofstream(root / "project.json") << R"({"scenes": ["Big"], "firstScene": "Big"})";
  std::string objects;
  for (int r = 0; r < kRoots; ++r) {
    std::string id = "root" + std::to_string(r), children;
    for (int c = 0; c < kChildrenPerRoot; ++c) {
      if (c) children += ",";
      children += ObjectJson(id + "_" + std::to_string(c), id, "");
    }
    std::string rootJson = ObjectJson(id, id, children);
    // Position 1 is just after the opening brace: {"name": ... becomes {"id": "root0", "name": ...
    // Only roots get an id, the one their children's owner fields name.
    rootJson.insert(1, "\"id\": \"" + id + "\", ");
    objects += (r ? ",\n" : "") + rootJson;
  }
  std::ofstream(root / "scenes" / "Big.json") << "{\"objects\": [\n" << objects << "\n]}";
  return root;
}

void LoadSceneAndRunOneFrame(benchmark::State& state) {
  // The library may call this function several times with different iteration counts; the static
  // writes the content only once.
  static const std::filesystem::path content = MakeContent();
  engine::Content::SetRoot(content);
  int errors = 0;
  // The sink holds a reference to the local `errors`, so it must be removed before this function
  // returns.
  int sink = engine::Log::AddSink(
      [&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration gets a fresh runtime, built while the clock is paused, so no scene carries
    // over from the one before.
    auto runtime = std::make_unique<engine::Runtime>();
    state.ResumeTiming();
    engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync("Big");
    runtime->Step(1 / 60.0f);  // the load: read, build, place, Awake and OnEnable
    runtime->Step(1 / 60.0f);  // the scene's first frame: Start and Update
    state.PauseTiming();
    // Counts roots only: 100 are expected, since the other 1,900 objects hang beneath them.
    if (!op.isDone() || engine::SceneManager::GetActiveScene()->roots().size() != kRoots)
      state.SkipWithError("load failed");
    // Destroyed before timing resumes, which keeps the teardown of 2,000 objects out of the
    // result.
    runtime.reset();
    state.ResumeTiming();
  }
  engine::Log::RemoveSink(sink);
  // Catches a load that finished with the right number of roots but reported errors on the way.
  if (errors) state.SkipWithError("the load logged errors");
  state.counters["objects"] = kRoots * (1 + kChildrenPerRoot);
}
BENCHMARK(LoadSceneAndRunOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
