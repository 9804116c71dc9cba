/*
 * Reads one scene's JSON and appends the root objects built from it to the caller's list. Mistakes
 * inside the file are logged through a ReadContext with their place, and reading goes on where it
 * can. The caller gets false just when ReadJsonFile fails.
 */
#include "engine/scene/SceneFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/data/Content.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"

namespace engine {

bool ReadSceneFile(const std::string& name, std::vector<std::unique_ptr<GameObject>>& roots) {
  std::filesystem::path file = Content::root() / "scenes" / (name + ".json");
  std::string label = Content::Label(file);
  Json json;
  if (!ReadJsonFile(file, label, json)) return false;
  ObjectIds ids;
  ReadContext context(label, &ids);
  if (!json.is_object()) {
    context.Error(fmt::format("expected {{\"objects\": [...]}}, got {}", JsonDescribe(json)));
    // Still true: the JSON was readable, so the scene counts as read, with no objects added.
    return true;
  }
  for (auto& [key, value] : json.items()) {
    if (key == "objects") continue;
    ReadContext::Scope scope(context, key);
    context.Error(fmt::format("unknown key '{}' (allowed: objects)", key));
  }
  if (const Json* objects = JsonMember(json, "objects")) {
    ReadContext::Scope scope(context, "objects");
    if (!objects->is_array()) {
      context.Error(fmt::format("expected an array of objects, got {}", JsonDescribe(*objects)));
    } else {
      ObjectReader reader(context);
      for (std::size_t i = 0; i < objects->size(); ++i) {
        ReadContext::Scope at(context, i);
        if (auto root = reader.Read((*objects)[i])) roots.push_back(std::move(root));
      }
    }
  }
  // Runs after the last root is read, so a reference to an object further down the file can be
  // resolved.
  context.ResolveDeferred();
  return true;
}

}  // namespace engine
