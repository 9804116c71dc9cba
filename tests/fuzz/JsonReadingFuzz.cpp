// Fuzz target: content JSON as the loaders read it. The text is parsed, then read in each of the
// three file forms it could be: an object tree (a template), a scene's object list, and a config
// asset of the type it names. Nothing may crash, hang or throw; errors are only logged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/data/Asset.h"
#include "engine/data/Content.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::testing::Harness* h = [] {
    auto* harness = new engine::testing::Harness;
    harness->UseContent(GQ_CONTENT_DIR);  // templates and assets the input may refer to
    return harness;
  }();
  h->ClearLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Json json;
  if (!engine::ParseJson(text, "fuzz.json", json)) return 0;

  // A template: one object tree, references resolved.
  {
    engine::ObjectIds ids;
    engine::ReadContext context("fuzz.json", &ids);
    std::unique_ptr<engine::GameObject> root = engine::ObjectReader(context).Read(json);
    context.ResolveDeferred();
  }
  // A scene: {"objects": [...]}.
  if (const engine::Json* objects = engine::JsonMember(json, "objects"); objects && objects->is_array()) {
    engine::ObjectIds ids;
    engine::ReadContext context("fuzz.json", &ids);
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    for (std::size_t i = 0; i < objects->size(); ++i) {
      engine::ReadContext::Scope at(context, i);
      roots.push_back(engine::ObjectReader(context).Read((*objects)[i]));
    }
    context.ResolveDeferred();
  }
  // An asset of the type it names.
  if (const engine::Json* type = engine::JsonMember(json, "type"); type && type->is_string()) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type->get<std::string>());
    if (info && info->category() == engine::TypeCategory::Asset) {
      std::unique_ptr<engine::Object> asset = info->MakeObject();
      engine::ReadContext context("fuzz.json");
      for (auto& [key, value] : json.items()) {
        if (key != "type" && key != "name") info->fields().ReadMember(info->Self(asset.get()), key, value, context);
      }
    }
  }
  return 0;
}
